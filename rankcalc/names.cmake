# What the start menu, the software centres and the site's index call this calculator.
set(title_rankcalc "Fraction Matrix Rank Calculator")
set(title_zh_cn_rankcalc "矩阵求秩")
set(comment_rankcalc "Stepped form and rank of a matrix of fractions")
set(comment_zh_cn_rankcalc "用消元法求分数矩阵的阶梯形和秩")
set(keywords_rankcalc "rank;elimination;row echelon form;${keywords_common}")
set(keywords_zh_cn_rankcalc "秩;消元;阶梯形;${keywords_zh_cn_common}")
set(description_rankcalc "Type a matrix, one row per line, and read it in the stepped form that elimination gives, followed by its rank.")
set(index_zh_cn_rankcalc "消元后的矩阵与秩")
