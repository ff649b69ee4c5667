# What the start menu, the software centres and the site's index call each calculator.
# Keywords end with ";".
# The AppStream component of <program> is ${appstream_prefix}.<program>.
set(appstream_prefix "io.github.fracmat")
set(keywords_common "matrix;fraction;exact;linear algebra;")
set(keywords_zh_cn_common "矩阵;分数;精确;线性代数;")

set(title_detcalc "Fraction Determinant Calculator")
set(title_zh_cn_detcalc "分数列式计算器")
set(comment_detcalc "Exact determinant of a matrix of fractions")
set(comment_zh_cn_detcalc "计算分数矩阵的行列式，结果精确")
set(keywords_detcalc "determinant;${keywords_common}")
set(keywords_zh_cn_detcalc "行列式;${keywords_zh_cn_common}")

set(title_invcalc "Fraction Inverse Matrix Calculator")
set(title_zh_cn_invcalc "逆矩阵计算器")
set(comment_invcalc "Exact inverse of a matrix of fractions")
set(comment_zh_cn_invcalc "计算分数矩阵的逆矩阵，结果精确")
set(keywords_invcalc "inverse;adjugate;${keywords_common}")
set(keywords_zh_cn_invcalc "逆矩阵;伴随矩阵;行列式;${keywords_zh_cn_common}")

set(title_matops "Fraction Matrix Operations")
set(title_zh_cn_matops "矩阵基本运算器")
set(comment_matops "Sum, difference, product and scalar multiple of matrices of fractions")
set(comment_zh_cn_matops "分数矩阵的加法、减法、乘法和数乘，结果精确")
set(keywords_matops "sum;difference;product;multiplication;scalar;${keywords_common}")
set(keywords_zh_cn_matops "加法;减法;乘法;数乘;矩阵运算;${keywords_zh_cn_common}")

set(title_rankcalc "Fraction Matrix Rank Calculator")
set(title_zh_cn_rankcalc "矩阵求秩")
set(comment_rankcalc "Stepped form and rank of a matrix of fractions")
set(comment_zh_cn_rankcalc "用消元法求分数矩阵的阶梯形和秩")
set(keywords_rankcalc "rank;elimination;row echelon form;${keywords_common}")
set(keywords_zh_cn_rankcalc "秩;消元;阶梯形;${keywords_zh_cn_common}")

set(description_detcalc "Type a square matrix, one row per line, and read its determinant as one reduced fraction.")
set(description_invcalc "Type a square matrix, one row per line, and read its inverse, the adjugate divided by the determinant, or learn that the matrix is singular.")
set(description_matops "Type two matrices and read their sum, difference or product, or the left one multiplied by the first entry of the right one.")
set(description_rankcalc "Type a matrix, one row per line, and read it in the stepped form that elimination gives, followed by its rank.")

set(index_zh_cn_detcalc "行列式")
set(index_zh_cn_invcalc "逆矩阵")
set(index_zh_cn_matops "加法、减法、乘法、数乘")
set(index_zh_cn_rankcalc "消元后的矩阵与秩")
