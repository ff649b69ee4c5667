# What the start menu, the software centres and the site's index call this calculator.
set(title_eigcalc "Fraction Eigenvalue Calculator")
set(title_zh_cn_eigcalc "特征值与特征向量计算器")
set(comment_eigcalc "Characteristic polynomial, eigenvalues and eigenvectors of a matrix of fractions")
set(comment_zh_cn_eigcalc "求分数矩阵的特征多项式、特征值与特征向量，判断能否对角化")
set(keywords_eigcalc "eigenvalue;eigenvector;characteristic polynomial;diagonalization;${keywords_common}")
set(keywords_zh_cn_eigcalc "特征值;特征向量;特征多项式;对角化;${keywords_zh_cn_common}")
set(description_eigcalc "Type a square matrix, one row per line, and read its characteristic polynomial factored, its eigenvalues with their multiplicities, the eigenvectors of each and whether it can be diagonalised, with P and the diagonal matrix when they are rational.")
set(index_zh_cn_eigcalc "特征多项式、特征值、特征向量、对角化")
