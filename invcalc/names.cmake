# What the start menu, the software centres and the site's index call this calculator.
set(title_invcalc "Fraction Inverse Matrix Calculator")
set(title_zh_cn_invcalc "逆矩阵计算器")
set(comment_invcalc "Exact inverse of a matrix of fractions")
set(comment_zh_cn_invcalc "计算分数矩阵的逆矩阵，结果精确")
set(keywords_invcalc "inverse;adjugate;${keywords_common}")
set(keywords_zh_cn_invcalc "逆矩阵;伴随矩阵;行列式;${keywords_zh_cn_common}")
set(description_invcalc "Type a square matrix, one row per line, and read its inverse, the adjugate divided by the determinant, or learn that the matrix is singular.")
set(index_zh_cn_invcalc "逆矩阵")
