/*
 * Runs the prefs command inside the test process, with string streams in place of stdout and
 * stderr, and checks its exit code and both texts. Prefs() points a command line at a temporary
 * data directory, and that directory is the only thing that carries state from one call to the
 * next: a set in one call is seen by the get or dump after it. A table covers get, set and
 * rejected input, each case in its own directory. Separate tests cover dump, help, a store that
 * cannot be written, and the text form of values, which must read back exactly.
 */
#include "app/PrefsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Exit codes as the tests use them: 0 for success, 1 for a missing key or a failed save, 2 for a
// command line that is rejected.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Runs the command with "{dir}" replaced by the data directory, or --data-dir put first.
Result Prefs(const fs::path& dir, Args args) {
    bool placed = false;
    for (std::string& arg : args) {
        std::size_t at = arg.find("{dir}");
        if (at == std::string::npos) continue;
        // The 5 is the length of "{dir}". Replacing inside the word lets both spellings work:
        // "{dir}" alone, and "--data-dir={dir}", which becomes one word with the path joined on.
        arg.replace(at, 5, dir.string());
        placed = true;
    }
    // Goes in front, not at the end: after the "--" in `set Name string -- --weird` it would no
    // longer count as an option, and in the "option without value" case it would follow the bare
    // --data-dir, which has to stay the last word.
    if (!placed) args.insert(args.begin(), {"--data-dir", dir.string()});
    std::ostringstream out, err;
    int code = RunPrefsCommand(args, out, err);
    return {code, out.str(), err.str()};
}

// One command line and its expected result, run in a fresh directory after the commands in
// `before` have filled the store.
struct PrefsCase {
    const char* what;
    std::vector<Args> before;  // each must succeed
    Args args;
    int code;
    std::string out;  // exact; usage errors leave it empty and say something on err
};

const std::vector<PrefsCase>& Cases() {
    // The number rows sit at the edges: -2147483648 is the lowest int32 and is accepted,
    // 2147483648 is one past the highest and is refused, and 1e39 exceeds the largest float, about
    // 3.4e38. Reading with another type is no error: 0.5 read as int gives 0, and an int read as
    // string gives a blank line with code 0. Only an absent key gives code 1, with or without
    // --type.
    static const std::vector<PrefsCase> cases = {
        {"int", {{"set", "Coins", "int", "77"}}, {"get", "Coins"}, 0, "77\n"},
        {"negative int", {{"set", "K", "int", "-2147483648"}}, {"get", "K"}, 0, "-2147483648\n"},
        {"float half", {{"set", "Sound", "float", "0.5"}}, {"get", "Sound"}, 0, "0.5\n"},
        {"float shortest form", {{"set", "Music", "float", "0.7"}}, {"get", "Music"}, 0, "0.7\n"},
        {"float read as int",
         {{"set", "Sound", "float", "0.5"}},
         {"get", "Sound", "--type", "int"},
         0,
         "0\n"},
        {"float read as float",
         {{"set", "Sound", "float", "0.5"}},
         {"get", "--type=float", "Sound"},
         0,
         "0.5\n"},
        {"int read as string",
         {{"set", "Coins", "int", "3"}},
         {"get", "Coins", "--type", "string"},
         0,
         "\n"},
        {"string",
         {{"set", "LastClaim", "string", "1766473200"}},
         {"get", "LastClaim"},
         0,
         "1766473200\n"},
        {"string after --",
         {{"set", "Name", "string", "--", "--weird"}},
         {"get", "Name"},
         0,
         "--weird\n"},
        {"rewrite changes type",
         {{"set", "K", "int", "3"}, {"set", "K", "string", "three"}},
         {"get", "K"},
         0,
         "three\n"},
        {"--data-dir last",
         {{"set", "Coins", "int", "9"}},
         {"get", "Coins", "--data-dir", "{dir}"},
         0,
         "9\n"},
        {"--data-dir=",
         {{"set", "Coins", "int", "8"}},
         {"get", "--data-dir={dir}", "Coins"},
         0,
         "8\n"},
        {"missing key", {}, {"get", "Coins"}, 1, ""},
        {"missing key with type", {}, {"get", "Coins", "--type", "int"}, 1, ""},
        {"not a number", {}, {"set", "Coins", "int", "abc"}, 2, ""},
        {"trailing junk", {}, {"set", "Coins", "int", "12abc"}, 2, ""},
        {"beyond int32", {}, {"set", "Coins", "int", "2147483648"}, 2, ""},
        {"float beyond range", {}, {"set", "Sound", "float", "1e39"}, 2, ""},
        {"infinite float", {}, {"set", "Sound", "float", "inf"}, 2, ""},
        {"nan float", {}, {"set", "Sound", "float", "nan"}, 2, ""},
        {"empty number", {}, {"set", "Coins", "int", ""}, 2, ""},
        {"unknown type", {}, {"set", "Coins", "bool", "1"}, 2, ""},
        {"unknown --type", {}, {"get", "Coins", "--type", "double"}, 2, ""},
        {"--type on set", {}, {"set", "Coins", "int", "1", "--type", "int"}, 2, ""},
        {"missing value", {}, {"set", "Coins", "int"}, 2, ""},
        {"missing key word", {}, {"get"}, 2, ""},
        {"empty key", {}, {"get", ""}, 2, ""},
        {"extra word", {}, {"dump", "now"}, 2, ""},
        {"no command", {}, {}, 2, ""},
        {"unknown command", {}, {"list"}, 2, ""},
        {"unknown option", {}, {"get", "Coins", "--verbose"}, 2, ""},
        {"option without value", {}, {"get", "Coins", "--data-dir"}, 2, ""},
    };
    return cases;
}

TEST(PrefsCommand, CommandsReadWriteAndRejectBadInput) {
    for (const PrefsCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Created inside the loop, so Coins set by an earlier case cannot turn up in "missing
        // key".
        test::TempDir dir;
        for (const Args& setup : c.before) ASSERT_EQ(Prefs(dir.Path(), setup).code, 0);
        Result result = Prefs(dir.Path(), c.args);
        EXPECT_EQ(result.code, c.code) << result.err;
        EXPECT_EQ(result.out, c.out);
        // A usage error must be exactly one line, hence the newline count. Code 1 for a missing
        // key takes the other branch: it is silent on both streams, and only the code tells it
        // from a blank value.
        if (c.code == 2) {
            EXPECT_THAT(result.err, testing::StartsWith("savanna prefs: "));
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        } else {
            EXPECT_EQ(result.err, "");
        }
    }
}

TEST(PrefsCommand, DumpGivesEveryKeyInItsOwnType) {
    test::TempDir dir;
    // Dumping a directory with no store is a success with an empty object, and must not create the
    // store file as a side effect.
    EXPECT_EQ(Prefs(dir.Path(), {"dump"}).out, "{}\n");
    EXPECT_FALSE(fs::exists(dir / engine::kSavedStateFileName)) << "looking creates nothing";

    // Sound is stored before Coins, so the order check below cannot pass just by keeping insertion
    // order.
    for (const Args& set : {Args{"set", "Sound", "float", "0.7"}, Args{"set", "Coins", "int", "77"},
                            Args{"set", "CurrentPanelName", "string", "MainMenu"}})
        ASSERT_EQ(Prefs(dir.Path(), set).code, 0);
    Result dump = Prefs(dir.Path(), {"dump"});
    ASSERT_EQ(dump.code, 0);
    // Compares parsed values, so layout and key order play no part here. The double 0.7 matches
    // only if the dump wrote 0.7; the stored float widened to double would be about 0.69999999 and
    // fail.
    EXPECT_EQ(nlohmann::json::parse(dump.out),
              nlohmann::json({{"Coins", 77}, {"CurrentPanelName", "MainMenu"}, {"Sound", 0.7}}));
    EXPECT_THAT(dump.out, testing::HasSubstr("0.7\n")) << "floats in their short form";
    EXPECT_LT(dump.out.find("Coins"), dump.out.find("Sound")) << "sorted by key";
}

TEST(PrefsCommand, DumpSurvivesBytesThatAreNotUtf8) {
    test::TempDir dir;
    // The byte 0xff never occurs in valid UTF-8. The space after it also ends the hex escape,
    // which would otherwise take in the b of "byte" as another digit.
    ASSERT_EQ(Prefs(dir.Path(), {"set", "Name", "string", "bad \xff byte"}).code, 0);
    Result dump = Prefs(dir.Path(), {"dump"});
    EXPECT_EQ(dump.code, 0);
    nlohmann::json parsed;
    // The parser throws on invalid UTF-8, so this fails if the raw byte reaches the output
    // unchanged.
    EXPECT_NO_THROW(parsed = nlohmann::json::parse(dump.out));
}

TEST(PrefsCommand, HelpPrintsUsage) {
    std::ostringstream out, err;
    // The get has no key, which alone would be a usage error with code 2; --help wins and gives 0.
    EXPECT_EQ(RunPrefsCommand({"get", "--help"}, out, err), 0);
    EXPECT_THAT(out.str(), testing::HasSubstr("usage: savanna prefs"));
}

TEST(PrefsCommand, SetThatCannotBeSavedFails) {
    test::TempDir dir;
    // A regular file stands where a parent directory is needed, so the data directory below it
    // cannot be created.
    std::ofstream(dir / "file") << "x";
    test::LogCapture log;  // the store's own report of the fault
    Result result = Prefs(dir / "file" / "data", {"set", "Coins", "int", "1"});
    // The words themselves are valid, so this is code 1 and not the usage code 2.
    EXPECT_EQ(result.code, 1);
    EXPECT_THAT(result.err, testing::HasSubstr("cannot save"));
}

TEST(FormatValue, IntsFloatsAndStrings) {
    struct Case {
        engine::SavedState::Value value;
        const char* text;
    };
    // A whole float loses its point: 2.0f prints as "2", just as an int would, so the text alone
    // does not tell the type.
    for (const Case& c :
         {Case{42, "42"}, Case{-7, "-7"}, Case{0.5f, "0.5"}, Case{0.7f, "0.7"}, Case{0.1f, "0.1"},
          Case{2.0f, "2"}, Case{1e10f, "1e+10"}, Case{std::string("a b"), "a b"}}) {
        EXPECT_EQ(FormatValue(c.value), c.text);
    }
    // Shortest, yet exact: the text reads back as the very same float.
    for (float f : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-45f}) {
        std::string text = FormatValue(f);
        // from_chars leaves its target untouched on failure. None of the listed floats is zero, so
        // text that does not parse fails the comparison.
        float back = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, f) << text;
    }
}

}  // namespace
