# What the start menu calls each calculator.
set(title_detcalc "Fraction Determinant Calculator")
set(title_zh_cn_detcalc "分数列式计算器")
set(comment_detcalc "Exact determinant of a matrix of fractions")

set(title_invcalc "Fraction Inverse Matrix Calculator")
set(title_zh_cn_invcalc "逆矩阵计算器")
set(comment_invcalc "Exact inverse of a matrix of fractions")

set(title_matops "Fraction Matrix Operations")
set(title_zh_cn_matops "矩阵基本运算器")
set(comment_matops "Sum, difference, product and scalar multiple of matrices of fractions")

set(title_rankcalc "Fraction Matrix Rank Calculator")
set(title_zh_cn_rankcalc "矩阵求秩")
set(comment_rankcalc "Stepped form and rank of a matrix of fractions")
