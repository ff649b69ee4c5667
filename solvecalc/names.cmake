# What the start menu, the software centres and the site's index call this calculator.
set(title_solvecalc "Fraction Linear System Solver")
set(title_zh_cn_solvecalc "线性方程组求解器")
set(comment_solvecalc "Exact solutions of linear systems of fractions, with their ranks")
set(comment_zh_cn_solvecalc "求分数线性方程组的解、通解与基础解系，结果精确")
set(keywords_solvecalc "linear system;equations;solution;null space;${keywords_common}")
set(keywords_zh_cn_solvecalc "线性方程组;方程组;通解;基础解系;${keywords_zh_cn_common}")
set(description_solvecalc "Type the coefficient matrix and the right-hand side, and read whether the system has one solution, infinitely many or none, with the solution, or the general solution and the basis of the homogeneous system's solutions.")
set(index_zh_cn_solvecalc "唯一解、通解、基础解系")
