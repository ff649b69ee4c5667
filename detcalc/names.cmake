# What the start menu, the software centres and the site's index call this calculator.
set(title_detcalc "Fraction Determinant Calculator")
set(title_zh_cn_detcalc "分数列式计算器")
set(comment_detcalc "Exact determinant of a matrix of fractions")
set(comment_zh_cn_detcalc "计算分数矩阵的行列式，结果精确")
set(keywords_detcalc "determinant;${keywords_common}")
set(keywords_zh_cn_detcalc "行列式;${keywords_zh_cn_common}")
set(description_detcalc "Type a square matrix, one row per line, and read its determinant as one reduced fraction.")
set(index_zh_cn_detcalc "行列式")
