/*
 * Checks AjustarArquivoRamuza, which rewrites a file in place. On each line longer than eleven
 * characters, the first four characters are replaced by the characters at 8 to 11, and every line
 * ends in CR LF. The fixture writes the bytes, runs the tool and reads the file back. Cases cover
 * Windows-1252, UTF-8 and UTF-16 LE files counted by character, a 20000-line file, and failures
 * that leave the file as it was.
 */
#include "scaleload/tool/AjustarArquivoRamuza.h"

#include "core/FileWriteError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace mvf {

namespace fs = std::filesystem;
using test::TempDir;

class AjustarArquivoRamuzaTest : public ::testing::Test {
protected:
    TempDir dir;
    // Must name the same file that ajustar writes and reads, because the tool is given this path.
    fs::path arquivo() const { return dir / "RAMUZA_ORIGINAL.TXT"; }
    std::string ajustar(const std::string& bytes) {
        dir.write("RAMUZA_ORIGINAL.TXT", bytes);
        AjustarArquivoRamuza(arquivo());
        return dir.read("RAMUZA_ORIGINAL.TXT");
    }
};

TEST_F(AjustarArquivoRamuzaTest, TheItemNumberGivesWayToTheCodesLastFourDigits) {
    // In the second line the characters at 8 to 11 are "0000", so "0002" becomes "0000", and the
    // non-ASCII byte after the code is kept.
    EXPECT_EQ(ajustar("0001A0001234##QUEIJO##\r\n0002A0070000##P\xC3O##\r\n"),
              "1234A0001234##QUEIJO##\r\n0000A0070000##P\xC3O##\r\n");
}

TEST_F(AjustarArquivoRamuzaTest, LinesOfElevenCharactersOrFewerStay) {
    // The eleven-character line and the empty line pass through unchanged; only the
    // twelve-character line is rewritten.
    EXPECT_EQ(ajustar("0001A000123\r\n\r\n0001A0001234\r\n"), "0001A000123\r\n\r\n1234A0001234\r\n");
}

TEST_F(AjustarArquivoRamuzaTest, AnyLineEndBecomesCrLfAndTheLastLineGetsOne) {
    EXPECT_EQ(ajustar("0001A0001234x\n0002A0005678y\r0003A0009999z"),
              "1234A0001234x\r\n5678A0005678y\r\n9999A0009999z\r\n");
    // An empty file stays empty and gets no CR LF.
    EXPECT_EQ(ajustar(""), "");
    // A CR followed by CR LF ends a line and then an empty one.
    EXPECT_EQ(ajustar("0001A0001234x\r\r\n0002A0005678y"), "1234A0001234x\r\n\r\n5678A0005678y\r\n");
}

// Each byte counts as one character, so "00\x81\xE7" is four characters and is replaced by "1234".
TEST_F(AjustarArquivoRamuzaTest, BytesWithoutAMarkAreKeptAsTheyWere) {
    // Windows-1252, including a byte the code page leaves unassigned.
    EXPECT_EQ(ajustar("00\x81\xE7"
                      "A0001234\xE9\r\n"),
              "1234A0001234\xE9\r\n");
    // Non-ASCII bytes at positions 5 to 7 are kept in place, and only positions 0 to 3 change.
    EXPECT_EQ(ajustar("\xE7\xE7\xE7\xE7"
                      "A\x81\x81\x81"
                      "1234\xE9\r\n"),
              "1234A\x81\x81\x81"
              "1234\xE9\r\n");
}

TEST_F(AjustarArquivoRamuzaTest, AUtf8FileCountsCharactersAndStaysUtf8) {
    // Each "ç" is two bytes but one character, so the four ç's are replaced by "ABCD", the
    // characters at 8 to 11 after "A" and "ééé".
    EXPECT_EQ(ajustar("\xEF\xBB\xBF"
                      "çççç"
                      "AéééABCD##AÇÚCAR##\n"),
              "\xEF\xBB\xBF"
              "ABCD"
              "AéééABCD##AÇÚCAR##\r\n");
}

TEST_F(AjustarArquivoRamuzaTest, AUtf16FileStaysUtf16) {
    // Builds UTF-16 LE with its BOM from ASCII text, each character followed by a zero byte.
    auto utf16le = [](const std::string& ascii) {
        std::string out = "\xFF\xFE";
        for (char c : ascii) {
            out += c;
            out += '\0';
        }
        return out;
    };
    std::string before = utf16le("0001A0001234rest\r\nshort\r\n");
    EXPECT_EQ(ajustar(before), utf16le("1234A0001234rest\r\nshort\r\n"));
    // U+010A has the byte of a line feed in it, yet ends no line; a trailing odd byte is no
    // character and goes.
    std::string withLineFeedByte = utf16le("0001A0001234") + std::string("\x0A\x01", 2) + "\x0D";
    // The line keeps U+010A and ends in CR LF, written as UTF-16 without a second BOM.
    EXPECT_EQ(ajustar(withLineFeedByte),
              utf16le("1234A0001234") + std::string("\x0A\x01", 2) + utf16le("\r\n").substr(2));
}

TEST_F(AjustarArquivoRamuzaTest, AMalformedUtf8ByteBeforeALineEndReadsAsOneReplacementCharacter) {
    // \xC3 opens a two-byte sequence but the next byte is \n, so it becomes U+FFFD (EF BF BD) and
    // the \n still ends the line.
    EXPECT_EQ(ajustar("\xEF\xBB\xBF"
                      "0001A0001234\xC3\n0002A0005678\n"),
              "\xEF\xBB\xBF"
              "1234A0001234\xEF\xBF\xBD\r\n5678A0005678\r\n");
}

TEST_F(AjustarArquivoRamuzaTest, ALargeFileComesOutLineForLine) {
    std::string before;
    std::string expected;
    // Codes run from 0000000 to 0019999. codigo + 3 takes the last four digits, so i = 12345 gives
    // "0012345" and then "2345". Lines alternate between LF and CR LF endings, and all come out as
    // CR LF.
    for (int i = 0; i < 20000; ++i) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%07d", i);
        const std::string resto = std::string(codigo) + "##PRODUTO " + std::to_string(i) + "##";
        before += "0001A" + resto + (i % 2 ? "\n" : "\r\n");
        expected += std::string(codigo + 3, 4) + "A" + resto + "\r\n";
    }
    EXPECT_EQ(ajustar(before), expected);
}

TEST_F(AjustarArquivoRamuzaTest, AMissingFileRaisesAndAReadOnlyOneStaysWhole) {
    // A path that does not exist raises std::runtime_error.
    EXPECT_THROW(AjustarArquivoRamuza(dir / "NAO_EXISTE.TXT"), std::runtime_error);
    dir.write("RAMUZA_ORIGINAL.TXT", "0001A0001234\r\n");
    // With every write bit removed, the rewrite fails with FileWriteError.
    fs::permissions(arquivo(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_THROW(AjustarArquivoRamuza(arquivo()), FileWriteError);
    // The owner's write bit is given back after the failed run.
    fs::permissions(arquivo(), fs::perms::owner_write, fs::perm_options::add);
    // The failed write left the original bytes unchanged.
    EXPECT_EQ(dir.read("RAMUZA_ORIGINAL.TXT"), "0001A0001234\r\n");
}

} // namespace mvf
