// fracmat as scripts use it: files or standard input in, the box's text out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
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

    // Runs fracmat with the arguments (already shell-quoted), optional standard input.
    Outcome run(const std::string& arguments, const std::string& input = "") {
        const std::string in = file("stdin", input);
        const auto out = dir_ / "stdout", err = dir_ / "stderr";
        const std::string command = std::string(FRACMAT_PATH) + " " + arguments + " <" + in + " >" +
                                    out.string() + " 2>" + err.string();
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

TEST_F(Fracmat, RefusalGoesToStandardErrorWithStatusOne) {
    const Outcome run_result = run("det", "5/0\n");
    EXPECT_EQ(run_result.status, 1);
    EXPECT_EQ(run_result.out, "");
    EXPECT_EQ(run_result.err, "分母不能为0\n");
}

TEST_F(Fracmat, UsageErrorsGiveStatusTwo) {
    for (const char* arguments : {"", "frobnicate", "det a b", "det /nonexistent/file"}) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_FALSE(r.err.empty()) << arguments;
    }
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("det [FILE]"), std::string::npos);
}

} // namespace
