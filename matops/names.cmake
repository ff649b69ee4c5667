# What the start menu, the software centres and the site's index call this calculator.
set(title_matops "Fraction Matrix Operations")
set(title_zh_cn_matops "矩阵基本运算器")
set(comment_matops "Sum, difference, product and scalar multiple of matrices of fractions")
set(comment_zh_cn_matops "分数矩阵的加法、减法、乘法和数乘，结果精确")
set(keywords_matops "sum;difference;product;multiplication;scalar;${keywords_common}")
set(keywords_zh_cn_matops "加法;减法;乘法;数乘;矩阵运算;${keywords_zh_cn_common}")
set(description_matops "Type two matrices and read their sum, difference or product, or the left one multiplied by the first entry of the right one.")
set(index_zh_cn_matops "加法、减法、乘法、数乘")
