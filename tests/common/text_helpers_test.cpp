/*
 * Covers the small text helpers: formatted logging, recoding between character sets, MD5 digests
 * and the collection builders. Logging is observed through a capture object, and files are used
 * only for the file digest. Much of what is fixed here is the behaviour at the edges, such as
 * unreadable bytes, null text, bad format strings and null containers, where callers depend on the
 * exact replacement character or exception type.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/CollectionsHelper.h"
#include "common/EncryptUtil.h"
#include "common/GDebug.h"
#include "common/StringUtils.h"
#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using DOVoruruvod::Util;
using engine::LogLevel;
using engine::text::FormatArg;

TEST(GDebugTest, LevelsAndCompositeFormatting) {
    engine::LogCapture cap;
    // A value that is not text is logged in its text form when no arguments come with it.
    GDebug::Log(FormatArg(3));
    const FormatArg two[] = {3, 5};
    // Doubled braces stand for single ones, so {{x}} is printed as {x} and not taken as a
    // placeholder.
    GDebug::LogWarning(FormatArg("a={0} b={1} {{x}}"), two);
    const FormatArg one[] = {1.5};
    // {0,5} pads on the left to five characters, so 1.5 gets two spaces. {0:N2} asks for two
    // decimals and gives 1.50.
    GDebug::LogError(FormatArg("[{0,5}|{0:N2}]"), one);
    GDebug::Log(FormatArg("no args {0}"));
    auto e = cap.Entries();
    // Ends the test if an entry is missing, because the lines below index up to e[3].
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].level, LogLevel::Info);
    EXPECT_EQ(e[0].message, "3");
    EXPECT_EQ(e[1].level, LogLevel::Warning);
    EXPECT_EQ(e[1].message, "a=3 b=5 {x}");
    EXPECT_EQ(e[2].level, LogLevel::Error);
    EXPECT_EQ(e[2].message, "[  1.5|1.50]");
    EXPECT_EQ(e[3].message, "no args {0}") << "without arguments the text is not a format";
}

TEST(GDebugTest, FailuresWriteNothing) {
    engine::LogCapture cap;
    const FormatArg one[] = {1};
    // With arguments present the first value must be a text to serve as the format, so the number
    // 7 is refused. The next two calls fail on a placeholder beyond the single argument and on a
    // brace that is never closed.
    EXPECT_THROW(GDebug::Log(FormatArg(7), one), engine::InvalidCastException);
    EXPECT_THROW(GDebug::Log(FormatArg("{1}"), one), engine::FormatException);
    EXPECT_THROW(GDebug::Log(FormatArg("{0"), one), engine::FormatException);
    EXPECT_TRUE(cap.Entries().empty());
}

TEST(StringUtilsTest, Latin1RoundTripsEveryText) {
    // The texts cover UTF-8 sequences of one to four bytes. None is lost on the way, because
    // ISO-8859-1 has a character for each of the 256 byte values.
    const std::string texts[] = {"", "plain", "caf\xC3\xA9", "\xE4\xB8\xAD\xE6\x96\x87", "\xF0\x9F\x98\x80 smile"};
    for (const auto& t : texts) EXPECT_EQ(StringUtils::I2UTF8(StringUtils::UTF82I(t)), t);
    // The mis-read form: each UTF-8 byte becomes one character.
    EXPECT_EQ(StringUtils::UTF82I("\xC3\xA9"), "\xC3\x83\xC2\xA9");
}

TEST(StringUtilsTest, GbkRecodingAndReplacement) {
    const std::string zhong = "\xE4\xB8\xAD";  // 中, GBK D6 D0
    // GBK bytes of 中 read as UTF-8 are not UTF-8: two replacement characters.
    EXPECT_EQ(StringUtils::GBK2UTF8(zhong), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Its UTF-8 bytes E4 B8 AD read as GBK: E4 B8 is 涓, the lone AD is unreadable. So the
    // way back does not return the text.
    EXPECT_EQ(StringUtils::UTF82GBK(zhong), "\xE6\xB6\x93\xEF\xBF\xBD");
    EXPECT_NE(StringUtils::GBK2UTF8(StringUtils::UTF82GBK(zhong)), zhong);
    // ASCII has the same bytes in GBK and UTF-8, so plain text does survive the way there and
    // back.
    EXPECT_EQ(StringUtils::GBK2UTF8(StringUtils::UTF82GBK("ascii")), "ascii");
    // Outside code page 936 and ISO-8859-1: '?' stands in.
    EXPECT_EQ(StringUtils::GBK2UTF8("\xF0\x9F\x98\x80"), "?");
    // The character lies above U+00FF, the end of ISO-8859-1, and gives a single '?' rather than
    // one for each of its three bytes.
    EXPECT_EQ(StringUtils::I2UTF8(zhong), "?");
}

TEST(Md5Test, TextDigests) {
    EXPECT_EQ(EncryptUtil::GetMd5Hash(std::string()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::md5(std::string()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptUtil::GetMd5Hash(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Non-ASCII counts as '?' for EncryptUtil, as its UTF-8 bytes for Util::md5.
    EXPECT_EQ(EncryptUtil::GetMd5Hash(std::string("a\xE4\xB8\xAD")), EncryptUtil::GetMd5Hash(std::string("a?")));
    // The two MD5 helpers agree on ASCII text only, so one can't replace the other where digests
    // of other text are compared.
    EXPECT_NE(Util::md5(std::string("a\xE4\xB8\xAD")), Util::md5(std::string("a?")));
    // Null is not treated as empty text: both helpers throw.
    EXPECT_THROW(EncryptUtil::GetMd5Hash(std::nullopt), engine::ArgumentNullException);
    EXPECT_THROW(Util::md5(std::nullopt), engine::ArgumentNullException);
}

TEST(Md5Test, FileDigestReadsReadOnlyFilesAndPrefixesFailures) {
    auto dir = std::filesystem::temp_directory_path() / ("qm_md5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ro.bin").string();
    engine::files::WriteText(path, "abc");
    ::chmod(path.c_str(), 0444);
    // The mode 0444 makes an open for writing fail for an ordinary user, so the digest must open
    // the file for reading only. The result equals the text digest of "abc" above.
    EXPECT_EQ(Util::md5file(path), "900150983cd24fb0d6963f7d28e17f72");
    // A missing file and a folder are two different ways to fail, and both must give the same
    // message prefix.
    for (const std::string& bad : {(dir / "missing").string(), dir.string()}) {
        try {
            Util::md5file(bad);
            ADD_FAILURE() << bad;
        } catch (const engine::Exception& e) {
            // rfind with start 0 can match only at the very beginning, so this tests for a prefix
            // without searching the whole message.
            EXPECT_EQ(e.Message().rfind("md5file() fail, error:", 0), 0u) << e.Message();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(CollectionsHelperTest, BuildersAndNone) {
    auto map = CollectionsHelper::GetDictionary();
    CollectionsHelper::AddPara(map, "k", "1");
    CollectionsHelper::AddPara(map, "j", "2");
    CollectionsHelper::AddPara(map, "k", "3");
    // Adding "k" twice leaves two entries, not three: the later value 3 replaces 1 and no
    // exception is thrown.
    ASSERT_EQ(map->Entries().size(), 2u);
    EXPECT_EQ(*map->Find("k"), "3");
    auto list = CollectionsHelper::GetArrayVe3();
    // A new list converts to an empty array, whereas a null list throws, as checked below.
    EXPECT_TRUE(CollectionsHelper::List2Array(list).empty());
    CollectionsHelper::AddToList(list, {1, 2, 3});
    CollectionsHelper::AddToList(list, {4, 5, 6});
    auto arr = CollectionsHelper::List2Array(list);
    ASSERT_EQ(arr.size(), 2u);
    // The second element shows that the array keeps the order in which the vectors were added.
    EXPECT_EQ(arr[1].x, 4);
    EXPECT_THROW(CollectionsHelper::AddPara(nullptr, "k", "v"), engine::NullReferenceException);
    EXPECT_THROW(CollectionsHelper::AddToList(nullptr, {}), engine::NullReferenceException);
    EXPECT_THROW(CollectionsHelper::List2Array(nullptr), engine::NullReferenceException);
}
