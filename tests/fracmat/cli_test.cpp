// fracmat as scripts use it: files or standard input in, the box's text out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Fracmat : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fracmat_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const std::string& name, const std::string& content) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Runs fracmat in the test's folder with the arguments (already shell-quoted), optional
    // standard input, standard output to `output` (its text is read back from "stdout").
    Outcome run(const std::string& arguments, const std::string& input = "",
                const std::string& output = "stdout") {
        return run_program(FRACMAT_PATH, arguments, input, output);
    }

    // The same with another command line for fracmat.
    Outcome run_program(const std::string& fracmat, const std::string& arguments,
                        const std::string& input = "", const std::string& output = "stdout") {
        file("stdin", input);
        const auto out = dir_ / "stdout", err = dir_ / "stderr";
        std::ofstream(out).flush();
        const std::string command = "cd " + dir_.string() + " && " + fracmat + " " + arguments +
                                    " <stdin >" + output + " 2>stderr";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    }

    std::filesystem::path dir_;
};

TEST_F(Fracmat, DeterminantFromAFileOrStandardInput) {
    const Outcome from_file = run("det " + file("m.txt", "1 2\n3 4\n"));
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.out, "行列式的值为 -2\n");
    EXPECT_EQ(from_file.err, "");
    EXPECT_EQ(run("det", "1/2 1/3\r\n1/4 1/5\r\n").out, "行列式的值为 1/60\n");
    EXPECT_EQ(run("det -", "7").out, "行列式的值为 7\n");
}

// What `rank --matrix` prints is a matrix text again: the next command reads it.
TEST_F(Fracmat, TheEliminatedMatrixFeedsTheNextCommand) {
    const Outcome eliminated = run("rank --matrix", "2 4 6\n1 1 1\n0 1 2\n");
    EXPECT_EQ(eliminated.status, 0);
    const Outcome again = run("rank", eliminated.out);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, eliminated.out + "\n矩阵的秩为2\n");
}

// From standard input too, a refusal goes to standard error with status 1, and a note names
// standard input and leaves the result and its status alone.
TEST_F(Fracmat, RefusalsAndNotesGoToStandardError) {
    const struct {
        const char* input;
        int status;
        std::string out, err;
    } cases[] = {
        {"5/0\n", 1, "", "fracmat: 分母不能为0\n"},
        {"\n1 2 3\n4 5 6\n", 0, "行列式的值为 0\n",
         "fracmat: standard input:1: an empty line adds a row of zeros\n"},
        {"1 2 3\n4 5 6\n", 1, "",
         "fracmat: standard input is 2 x 3 (rows x columns)\nfracmat: 矩阵有误\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run("det", c.input);
        EXPECT_EQ(r.status, c.status) << c.input;
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.err, c.err) << c.input;
    }
}

// --steps and --steps=latex, before or after the command's option: the working on standard
// output before the result; a refusal after its working (a singular inverse) still goes to
// standard error alone.
TEST_F(Fracmat, PrintsTheWorkingBeforeTheResult) {
    file("a.txt", "1 2\n3 4\n");
    file("singular.txt", "1 2\n2 4\n");
    const struct {
        const char* arguments;
        int status;
        std::string out, err;
    } cases[] = {
        {"det --steps a.txt", 0, "|1 2|\n|3 4|\n= 1×4 - 2×3 = -2\n\n行列式的值为 -2\n", ""},
        {"det a.txt --steps=latex", 0,
         "\\[\n\\begin{aligned}\n&\\begin{vmatrix} 1 & 2 \\\\ 3 & 4 \\end{vmatrix} \\\\\n"
         "&= 1\\times 4 - 2\\times 3 = -2\n\\end{aligned}\n\\]\n\n行列式的值为 -2\n",
         ""},
        {"inv --steps singular.txt", 1,
         "  1 2 | 1 0\n  2 4 | 0 1\nr2-2r1\n~ 1 2 |  1 0\n  0 0 | -2 1\n",
         "fracmat: singular.txt: 该矩阵的值为0,不存在逆矩阵!\n"},
        {"inv --steps=latex singular.txt", 1,
         "\\[\n\\begin{aligned}\n"
         "&\\left[\\begin{array}{cc|cc} 1 & 2 & 1 & 0 \\\\ 2 & 4 & 0 & 1 \\end{array}\\right] "
         "\\\\\n&\\xrightarrow{r_{2}-2r_{1}} \\left[\\begin{array}{cc|cc} 1 & 2 & 1 & 0 \\\\ 0 & 0 "
         "& -2 & 1 \\end{array}\\right]\n\\end{aligned}\n\\]\n",
         "fracmat: singular.txt: 该矩阵的值为0,不存在逆矩阵!\n"},
        {"rank --matrix --steps singular.txt", 0,
         "  1 2\n  2 4\nr2-2r1\n~ 1 2\n  0 0\n非零行的行数为 1\n\n1 2 \n0 0 \n", ""},
        {"rank --steps singular.txt", 0,
         "  1 2\n  2 4\nr2-2r1\n~ 1 2\n  0 0\n非零行的行数为 1\n\n1 2 \n0 0 \n\n矩阵的秩为1\n", ""},
        {"add --steps a.txt singular.txt", 0,
         "c11 = 1 + 1 = 2\nc12 = 2 + 2 = 4\nc21 = 3 + 2 = 5\nc22 = 4 + 4 = 8\n\n2 4 \n5 8 \n", ""},
        {"mul --steps=latex a.txt a.txt", 0,
         "\\[\n\\begin{aligned}\nc_{11} &= 1\\times 1 + 2\\times 3 = 7 \\\\\n"
         "c_{12} &= 1\\times 2 + 2\\times 4 = 10 \\\\\nc_{21} &= 3\\times 1 + 4\\times 3 = 15 "
         "\\\\\nc_{22} &= 3\\times 2 + 4\\times 4 = 22\n\\end{aligned}\n\\]\n\n7 10 \n15 22 \n",
         ""},
        {"solve --steps singular.txt", 0,
         "  1 2\n  2 4\nr2-2r1\n~ 1 2\n  0 0\n取 x2 为自由未知量\nx1 = -2x2\n"
         "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n\n"
         "R(A) = 1 < n = 2, 方程组有非零解\n基础解系: (-2, 1)^T\nx = k1(-2, 1)^T, k1 为任意常数\n",
         ""},
        // Two columns of B, one without solution: [A | B] reduced once, then each column read.
        {"solve --steps=latex singular.txt a.txt", 0,
         "\\[\n\\begin{aligned}\n"
         "&\\left[\\begin{array}{cc|cc} 1 & 2 & 1 & 2 \\\\ 2 & 4 & 3 & 4 \\end{array}\\right] "
         "\\\\\n&\\xrightarrow{r_{2}-2r_{1}} \\left[\\begin{array}{cc|cc} 1 & 2 & 1 & 2 \\\\ 0 & 0 "
         "& 1 & 0 \\end{array}\\right]\n\\end{aligned}\n\\]\n"
         "取 x2 为自由未知量\n常数项第1列:\nr2: 0 = 1, 矛盾\n常数项第2列:\nx1 = 2 - 2x2\n"
         "令自由未知量全为 0, 得特解\n"
         "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n\n"
         "常数项第1列:\nR(A) = 1, R(A|b) = 2, 方程组无解\n\n常数项第2列:\n"
         "R(A) = R(A|b) = 1 < n = 2, 方程组有无穷多解\nx = (2, 0)^T + k1(-2, 1)^T, k1 为任意常数\n",
         ""},
        {"det --steps=tex a.txt", 2, "",
         "fracmat: unknown option '--steps=tex'\nTry 'fracmat --help'.\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_EQ(r.out, c.out) << c.arguments;
        EXPECT_EQ(r.err, c.err) << c.arguments;
    }
}

// eig prints the eigen analysis' box and refuses what detcalc refuses; rank still prints the
// rank alone, without the eigenvalues.
TEST_F(Fracmat, EigPrintsTheEigenAnalysis) {
    const struct {
        const char* input;
        int status;
        std::string out, err;
    } cases[] = {
        {"2 0\n0 2\n", 0,
         "|λE-A| = (λ-2)^2\nλ1 = λ2 = 2\n"
         "属于 λ1 = λ2 = 2 的特征向量: k1 ξ1 + k2 ξ2, k1, k2 不全为0; ξ1 = (1, 0)^T, ξ2 = (0, "
         "1)^T\n"
         "可以对角化, P^-1AP = Λ\nP =\n1 0 \n0 1 \nΛ =\n2 0 \n0 2 \n",
         ""},
        {"0 1\n2 0\n", 0,
         "|λE-A| = λ^2-2\nλ1,2 = ±√2\n"
         "属于 λ1,2 = ±√2 的特征向量: k(λ, 2)^T, k≠0, λ 为 λ^2-2=0 的根\n"
         "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)\n",
         ""},
        {"1 2 3\n4 5 6\n", 1, "",
         "fracmat: standard input is 2 x 3 (rows x columns)\nfracmat: 矩阵有误\n"},
        {"1/0\n", 1, "", "fracmat: 分母不能为0\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run("eig", c.input);
        EXPECT_EQ(r.status, c.status) << c.input;
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.err, c.err) << c.input;
    }
    EXPECT_EQ(run("rank", "0 1\n2 0\n").out, "2 1 \n0 -1 \n\n矩阵的秩为2\n");
}

// eig --steps and --steps=latex: each its own working, then a blank line and the box exactly as
// without the option; a refusal comes before any working and is the same with it.
TEST_F(Fracmat, EigPrintsItsWorkingBeforeTheAnalysis) {
    file("a.txt", "2 0 0\n0 1 0\n0 0 1\n");
    file("zero_denominator.txt", "1 2\n3 4/0\n");
    const Outcome plain = run("eig a.txt");
    ASSERT_EQ(plain.status, 0);
    std::string workings[2];
    for (int k = 0; k < 2; ++k) {
        const Outcome r = run(k == 0 ? "eig --steps a.txt" : "eig a.txt --steps=latex");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        ASSERT_GT(r.out.size(), plain.out.size() + 2);
        EXPECT_EQ(r.out.substr(r.out.size() - plain.out.size() - 2), "\n\n" + plain.out);
        workings[k] = r.out.substr(0, r.out.size() - plain.out.size() - 1);
    }
    EXPECT_NE(workings[0], workings[1]);
    const Outcome refused = run("eig zero_denominator.txt");
    EXPECT_EQ(refused.status, 1);
    for (const char* option : {"--steps", "--steps=latex"}) {
        const Outcome r = run(std::string("eig ") + option + " zero_denominator.txt");
        EXPECT_EQ(r.status, refused.status) << option;
        EXPECT_EQ(r.out, refused.out) << option;
        EXPECT_EQ(r.err, refused.err) << option;
    }
}

TEST_F(Fracmat, HelpListsTheCommands) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("det [FILE]"), std::string::npos);
    EXPECT_NE(help.out.find("rank [--matrix] [FILE]"), std::string::npos);
    EXPECT_NE(help.out.find("eig [FILE]"), std::string::npos);
}

// The command-line conventions scripts rely on: exit status 0 for a result, 1 for a refusal,
// 2 for a usage, input or output error; messages on standard error, each starting with
// "fracmat: " and the file's name where a file is involved; one line and a pointer to --help
// for a usage error; files in UTF-8, UTF-16 or GBK read alike.
TEST_F(Fracmat, FollowsTheCommandLineConventions) {
    // The same matrix in every encoding; the conversion of other characters is
    // GbkTextFromFile's part.
    const std::string two_by_two_utf8 = "1 2\n3 4 \xE8\xA1\x8C\n"; // 行 ends the last row
    const std::u16string two_by_two_utf16 = u"1 2\n3 4 \u884C\n";
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (char16_t unit : two_by_two_utf16) {
        utf16le += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        utf16be += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    file("utf8.txt", two_by_two_utf8);
    file("utf8-bom.txt", "\xEF\xBB\xBF" + two_by_two_utf8);
    file("utf16le.txt", utf16le);
    file("utf16be.txt", utf16be);
    file("gbk.txt", "1 2\n3 4 \xD0\xD0\n");
    file("odd-utf16.txt", utf16le + "x");
    file("neither.txt", "1 2\xFF\n3 4\n");
    file("zero.txt", "5/0\n");
    file("left.txt", "1 2\n");
    file("wide.txt", "1 2 3\n");
    file("decimal.txt", "1.5 2\n3 4\n");
    file("signs.txt", "12-3 2\n3 4\n");
    file("final-empty.txt", "1 2\n3 4\n\n");
    std::filesystem::create_directory(dir_ / "folder");

    const std::string try_help = "Try 'fracmat --help'.\n";
    const std::string determinant = "行列式的值为 -2\n";
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        std::string out;
        std::string err;
        std::string output = "stdout";
    };
    const Case cases[] = {
        {"version", "--version", 0, "fracmat (fracmat-calculators) " FRACMAT_VERSION "\n", ""},
        {"no command", "", 2, "", "fracmat: missing command\n" + try_help},
        {"unknown command", "frobnicate", 2, "",
         "fracmat: unknown command 'frobnicate'\n" + try_help},
        {"unknown option", "--frobnicate", 2, "",
         "fracmat: unknown option '--frobnicate'\n" + try_help},
        {"too many files", "det a b", 2, "", "fracmat: 'det' takes [FILE]\n" + try_help},
        {"an option another command does not take", "det --matrix", 2, "",
         "fracmat: unknown option '--matrix'\n" + try_help},
        {"too few files", "mul left.txt", 2, "", "fracmat: 'mul' takes LEFT RIGHT\n" + try_help},
        {"standard input twice", "add - -", 2, "",
         "fracmat: standard input can be read only once\n" + try_help},
        {"missing file", "det absent.txt", 2, "",
         "fracmat: absent.txt: " + std::string(std::strerror(ENOENT)) + "\n"},
        {"missing folder", "det /nonexistent/file", 2, "",
         "fracmat: /nonexistent/file: " + std::string(std::strerror(ENOENT)) + "\n"},
        {"directory", "det folder", 2, "",
         "fracmat: folder: " + std::string(std::strerror(EISDIR)) + "\n"},
        {"read error", "det /proc/self/mem", 2, "",
         "fracmat: /proc/self/mem: " + std::string(std::strerror(EIO)) + "\n"},
        {"refusal from a file", "det zero.txt", 1, "", "fracmat: zero.txt: 分母不能为0\n"},
        {"refusal on two files, with their sizes", "add left.txt wide.txt", 1, "",
         "fracmat: left.txt is 1 x 2, wide.txt is 1 x 3 (rows x columns)\nfracmat: 矩阵有误\n"},
        {"a decimal, exact and without a note", "det decimal.txt", 0, "行列式的值为 0\n", ""},
        {"a note on a minus sign inside a number", "det signs.txt", 0, "行列式的值为 462\n",
         "fracmat: signs.txt:1: a minus sign inside a number subtracts the digits after it: "
         "12-3 reads as 117\n"},
        {"no note on a final empty line", "det final-empty.txt", 0, "行列式的值为 -2\n", ""},
        {"a non-square matrix, with its size", "inv wide.txt", 1, "",
         "fracmat: wide.txt is 1 x 3 (rows x columns)\nfracmat: wide.txt: 矩阵有误\n"},
        {"the eliminated matrix alone", "rank --matrix utf8.txt", 0, "1 2 \n0 -2 \n", ""},
        {"the eliminated matrix and the rank", "rank utf8.txt", 0, "1 2 \n0 -2 \n\n矩阵的秩为2\n",
         ""},
        {"UTF-8", "det utf8.txt", 0, determinant, ""},
        {"UTF-8 with a byte-order mark", "det utf8-bom.txt", 0, determinant, ""},
        {"UTF-16 little-endian", "det utf16le.txt", 0, determinant, ""},
        {"UTF-16 big-endian", "det utf16be.txt", 0, determinant, ""},
        {"GBK", "det gbk.txt", 0, determinant, ""},
        {"broken UTF-16", "det odd-utf16.txt", 2, "",
         "fracmat: odd-utf16.txt: not UTF-8, UTF-16 or GBK text\n"},
        {"neither UTF-8 nor GBK", "det neither.txt", 2, "",
         "fracmat: neither.txt: not UTF-8, UTF-16 or GBK text\n"},
        {"full disk", "det gbk.txt", 2, "",
         "fracmat: write error: " + std::string(std::strerror(ENOSPC)) + "\n", "/dev/full"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.arguments, "", c.output);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

// Root reads every file, so as root (as in CI) fracmat runs as the unprivileged user nobody,
// from a copy it may execute; the test's folder is open to it, the file is not.
TEST_F(Fracmat, AnUnreadableFileIsAnInputError) {
    std::filesystem::permissions(file("locked.txt", "1\n"), std::filesystem::perms::none);
    std::string fracmat = FRACMAT_PATH;
    if (::geteuid() == 0) {
        std::filesystem::copy_file(fracmat, dir_ / "fracmat");
        std::filesystem::permissions(dir_, std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        fracmat = "setpriv --reuid=nobody --regid=nogroup --clear-groups ./fracmat";
    }
    const Outcome r = run_program(fracmat, "det locked.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "fracmat: locked.txt: " + std::string(std::strerror(EACCES)) + "\n");
}

} // namespace
