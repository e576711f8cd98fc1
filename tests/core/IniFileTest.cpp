/*
 * Checks IniFile, which reads and writes sectioned key=value files, against real files in a
 * temporary folder made for each test. After each write the test reads the raw bytes back, so the
 * expected strings fix the exact line endings, the spelling kept for existing names, the encoding
 * and where new keys land. Reads are checked for defaults, lookup that ignores case, and the
 * parsing of numbers and booleans. Failure cases check that a refused write leaves both the file
 * and the folder as they were.
 */
#include "core/IniFile.h"
#include "support/TextoDoCaso.h"

#include "core/FileWriteError.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mvf {

namespace fs = std::filesystem;
using test::TempDir;

// Each test gets its own TempDir, so balanca.ini starts absent and the folder is empty.
class IniFileTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path path() const { return dir / "balanca.ini"; }
    // Builds a new IniFile on every call, so a test that calls ini() twice holds two separate
    // objects on the same path.
    IniFile ini() const { return IniFile(path()); }
    void write(const std::string& bytes) const { dir.write("balanca.ini", bytes); }
    std::string read() const { return dir.read("balanca.ini"); }
    // Counts every entry in the folder, so a temporary file left behind by a write raises the
    // count above one.
    std::size_t filesInFolder() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
            ++n;
        return n;
    }
};

// With no file present, the first write creates it with CRLF endings, and each new section is
// appended after the previous one.
TEST_F(IniFileTest, WritingIntoNoFileCreatesItWithWindowsLineEnds) {
    IniFile f = ini();
    EXPECT_FALSE(f.Exists());
    f.WriteString("CONFIG", "MODELO", "");
    f.WriteInteger("CONFIG", "IDMODELO", -1);
    f.WriteString("CONFIG", "DIRETORIO_TXT", "");
    f.WriteInteger("CONFIG", "CAMPO", 0);
    f.WriteBool("BALANCA", "USAR_BALANCA", true);
    // Booleans are stored as 1 or 0, and an empty string gives a bare "KEY=" line.
    EXPECT_EQ(read(), "[CONFIG]\r\nMODELO=\r\nIDMODELO=-1\r\nDIRETORIO_TXT=\r\nCAMPO=0\r\n"
                      "[BALANCA]\r\nUSAR_BALANCA=1\r\n");
    // The defaults passed here differ from the stored values, so a match proves each value was
    // really read back.
    EXPECT_EQ(f.ReadInteger("CONFIG", "IDMODELO", 5), -1);
    EXPECT_EQ(f.ReadString("CONFIG", "MODELO", "x"), "");
    EXPECT_TRUE(f.ReadBool("BALANCA", "USAR_BALANCA", false));
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary file may be left behind";
}

// Reads never create the file: Exists stays false after three misses that each return their
// default.
TEST_F(IniFileTest, ReadingWhatIsNotThereGivesTheDefaultAndCreatesNothing) {
    IniFile f = ini();
    EXPECT_EQ(f.ReadString("CONFIG", "DIRETORIO_TXT", "C:\\cargas"), "C:\\cargas");
    EXPECT_EQ(f.ReadInteger("CONFIG", "CAMPO", 2), 2);
    EXPECT_TRUE(f.ReadBool("CONFIG", "INICIA_WIN", true));
    EXPECT_FALSE(f.Exists());
    // The file is written behind the back of the IniFile made above, and the next reads still see
    // it, so reads go back to the disk.
    write("[CONFIG]\r\nCAMPO=1\r\n");
    EXPECT_EQ(f.ReadInteger("BALANCA", "CAMPO", 7), 7) << "a key of another section";
    EXPECT_EQ(f.ReadInteger("CONFIG", "MODELO", 7), 7);
    EXPECT_FALSE(f.SectionExists("BALANCA"));
    // Section lookup ignores case, so "config" finds [CONFIG].
    EXPECT_TRUE(f.SectionExists("config"));
}

// Both the lookup and the replacement of an existing key ignore case, and the line keeps its own
// spelling instead of taking the caller's.
TEST_F(IniFileTest, SectionsAndKeysAreComparedWithoutCase) {
    write("[Config]\r\nidModelo=5\r\n");
    IniFile f = ini();
    EXPECT_EQ(f.ReadInteger("CONFIG", "IDMODELO", -1), 5);
    f.WriteInteger("CONFIG", "IDMODELO", 8);
    EXPECT_EQ(read(), "[Config]\r\nidModelo=8\r\n") << "the key keeps the spelling it had";
}

// Only the value of a touched key changes; comments, indented comments, lines with no '=' and
// blank lines keep their bytes.
TEST_F(IniFileTest, WritingOneKeyKeepsEveryOtherLineAsItWas) {
    // The high bytes in the first comment line must come back unchanged, which shows untouched
    // lines are not decoded and re-encoded.
    const std::string before = "; gerado pela loja \x81\x8D\r\n"
                               "[CONFIG]\r\n"
                               "MODELO=modToledoMGV6\r\n"
                               "  ; o intervalo em minutos\r\n"
                               "TIMER_MONITOR = 3\r\n"
                               "linha sem igual\r\n"
                               "\r\n"
                               "[BALANCA]\r\n"
                               "PORTA=COM1\r\n"
                               "CHAVE_DESCONHECIDA=abc\r\n";
    write(before);
    IniFile f = ini();
    f.WriteInteger("CONFIG", "TIMER_MONITOR", 10);
    f.WriteBool("CONFIG", "INICIA_WIN", false);
    f.WriteString("BALANCA", "PORTA", "TCP:192.168.0.10:9100");
    // The name part "TIMER_MONITOR " keeps its trailing blank, while the old value with its
    // leading blank is replaced by the bare new value.
    EXPECT_EQ(read(), "; gerado pela loja \x81\x8D\r\n"
                      "[CONFIG]\r\n"
                      "MODELO=modToledoMGV6\r\n"
                      "  ; o intervalo em minutos\r\n"
                      "TIMER_MONITOR =10\r\n"
                      "linha sem igual\r\n"
                      "INICIA_WIN=0\r\n"
                      "\r\n"
                      "[BALANCA]\r\n"
                      "PORTA=TCP:192.168.0.10:9100\r\n"
                      "CHAVE_DESCONHECIDA=abc\r\n");
}

// The file has LF endings and no newline at its very end.
TEST_F(IniFileTest, AFileWithUnixLineEndsKeepsThem) {
    write("[CONFIG]\nCAMPO=1");
    IniFile f = ini();
    f.WriteInteger("CONFIG", "CAMPO", 2);
    // Rewriting an existing key keeps the file's lack of a final line end.
    EXPECT_EQ(read(), "[CONFIG]\nCAMPO=2");
    f.WriteInteger("CONFIG", "IDMODELO", 4);
    // Appending a key first ends the previous last line, using the LF that the first line uses,
    // and the new line gets an LF as well.
    EXPECT_EQ(read(), "[CONFIG]\nCAMPO=2\nIDMODELO=4\n");
}

// Every line keeps its own ending; a lone CR ends a line too, so a CR-only file is read as
// lines and its key is found instead of appended a second time.
struct LineEndCase {
    const char* name;
    std::string before;
    std::string after; // once CAMPO=2 and then INICIA_WIN=1 are written
};

// GoogleTest calls this overload when it prints a parameter, so failure output shows the case name
// instead of the raw bytes.
void PrintTo(const LineEndCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the file fixture with a parameter, so each LineEndCase runs in its own temporary
// folder.
class IniLineEndTest : public IniFileTest, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(IniLineEndTest, UntouchedLinesKeepTheirBytes) {
    write(GetParam().before);
    IniFile f = ini();
    // Both keys must be found before anything is written, which shows every ending variant, the
    // lone CR included, splits the lines correctly.
    EXPECT_EQ(f.ReadInteger("CONFIG", "CAMPO", -1), 1);
    EXPECT_EQ(f.ReadInteger("BALANCA", "BAUD", -1), 9600);
    f.WriteInteger("CONFIG", "CAMPO", 2);
    f.WriteBool("CONFIG", "INICIA_WIN", true);
    // In every case the new INICIA_WIN line takes the ending of the file's first line; a last line
    // that had no ending gets that same ending when a line is added after it.
    EXPECT_EQ(read(), GetParam().after);
    EXPECT_EQ(f.ReadInteger("BALANCA", "BAUD", -1), 9600);
}

// In CrBeforeCrLf, "\r\r\n" counts as a CR-ended line followed by an empty CRLF line, so the new
// key goes between CAMPO=2 and that empty line.
INSTANTIATE_TEST_SUITE_P(
    Endings, IniLineEndTest,
    ::testing::Values(LineEndCase{"Mixed", "[CONFIG]\r\nCAMPO=1\n;nota\r\n[BALANCA]\nBAUD=9600\r\n",
                                  "[CONFIG]\r\nCAMPO=2\n;nota\r\nINICIA_WIN=1\r\n[BALANCA]\nBAUD=9600\r\n"},
                      LineEndCase{"LfFirst", "[CONFIG]\nCAMPO=1\r\n[BALANCA]\r\nBAUD=9600\r\n",
                                  "[CONFIG]\nCAMPO=2\r\nINICIA_WIN=1\n[BALANCA]\r\nBAUD=9600\r\n"},
                      LineEndCase{"TrailingLoneCr", "[BALANCA]\r\nBAUD=9600\r\n[CONFIG]\r\nCAMPO=1\r",
                                  "[BALANCA]\r\nBAUD=9600\r\n[CONFIG]\r\nCAMPO=2\rINICIA_WIN=1\r\n"},
                      LineEndCase{"CrOnly", "[CONFIG]\rCAMPO=1\r\r[BALANCA]\rBAUD=9600",
                                  "[CONFIG]\rCAMPO=2\rINICIA_WIN=1\r\r[BALANCA]\rBAUD=9600"},
                      LineEndCase{"NoEndAtAll", "[BALANCA]\r\nBAUD=9600\r\n[CONFIG]\r\nCAMPO=1",
                                  "[BALANCA]\r\nBAUD=9600\r\n[CONFIG]\r\nCAMPO=2\r\nINICIA_WIN=1\r\n"},
                      LineEndCase{"CrBeforeCrLf", "[CONFIG]\r\r\nCAMPO=1\r\r\n[BALANCA]\r\nBAUD=9600\r\n",
                                  "[CONFIG]\r\r\nCAMPO=2\rINICIA_WIN=1\r\r\n[BALANCA]\r\nBAUD=9600\r\n"}));

// The program never makes such names, but the file must not be corruptible through them.
TEST_F(IniFileTest, NamesThatWouldNotReadBackAreRefusedAndTheFileStays) {
    const std::string before = "[CONFIG]\r\nCAMPO=1\r\n";
    write(before);
    IniFile f = ini();
    // A name is refused if it contains '=' or a line break, is empty or blank, if a section
    // contains ']', or if a key contains ']' or starts with '[' or ';'.
    const std::pair<std::string, std::string> bad[] = {
        {"CONFIG", "A=B"},       {"CONFIG", "A]"},     {"CONFIG", "A\r\nB"}, {"CONFIG", "A\nB"},
        {"CONFIG", "[BALANCA"},  {"CONFIG", ";CAMPO"}, {"CONFIG", " "},      {"CONF]IG", "CAMPO"},
        {"CONFIG\r\n", "CAMPO"}, {"A=B", "CAMPO"},     {"", "CAMPO"},        {"CON\rFIG", "CAMPO"},
    };
    for (const auto& [section, key] : bad) {
        EXPECT_THROW(f.WriteString(section, key, "x"), std::invalid_argument) << section << "/" << key;
        // The file is compared after each refusal, so a refused name must not leave even a partial
        // write.
        EXPECT_EQ(read(), before);
    }
    // Brackets and semicolons are refused only where they would start a line or close a section,
    // so this key is accepted.
    f.WriteString("CONFIG", "C[A;MPO", "x"); // brackets and semicolons inside a name are harmless
    EXPECT_EQ(f.ReadString("CONFIG", "C[A;MPO", ""), "x");
    // Blanks around a name do not count: the same key is written again, not added twice.
    f.WriteString(" CONFIG\t", " CAMPO ", "3");
    f.WriteString(" BALANCA ", " PORTA ", "COM2");
    f.WriteString("BALANCA", "PORTA", "COM3");
    // The BALANCA section is created only once, by the first of the two writes; the second write
    // replaces PORTA there.
    EXPECT_EQ(read(), "[CONFIG]\r\nCAMPO=3\r\nC[A;MPO=x\r\n[BALANCA]\r\nPORTA=COM3\r\n");
}

// Reads skip lines that begin with ';', trim blanks around the key and the value, and drop the
// surrounding double quotes from a value.
TEST_F(IniFileTest, CommentedKeysAndBlanksAroundValuesAreReadAsTheSystemDoes) {
    write("[CONFIG]\r\n;CAMPO=2\r\n  CAMPO  =  1  \r\nDIRETORIO_TXT=\"C:\\Cargas Loja\"\r\nCAMPO=2\r\n");
    IniFile f = ini();
    // CAMPO appears twice after the comment; the first occurrence, with value 1, is the one
    // returned.
    EXPECT_EQ(f.ReadInteger("CONFIG", "CAMPO", 0), 1) << "the first key counts, the comment not";
    EXPECT_EQ(f.ReadString("CONFIG", "DIRETORIO_TXT", ""), "C:\\Cargas Loja");
}

// With no byte order mark, text is converted between the caller's UTF-8 and the one-byte encoding
// of the file.
TEST_F(IniFileTest, TextIsStoredInWindows1252) {
    IniFile f = ini();
    f.WriteString("CONFIG", "DIRETORIO_TXT", "C:\\Balança\\Preço € ”");
    f.WriteString("CONFIG", "OUTRO", "日本");
    // Each of the four non-ASCII characters in the first value becomes a single byte, and each
    // character outside the encoding becomes one '?'.
    EXPECT_EQ(read(), "[CONFIG]\r\nDIRETORIO_TXT=C:\\Balan\xE7"
                      "a\\Pre\xE7o \x80 \x94\r\nOUTRO=??\r\n");
    EXPECT_EQ(f.ReadString("CONFIG", "DIRETORIO_TXT", ""), "C:\\Balança\\Preço € ”");
    // Bytes already in the file are decoded back to UTF-8 on reading, and the lowercase section
    // and key names still match.
    write("[CONFIG]\r\nDIRETORIO_TXT=D:\\A\xE7ougue\r\n");
    EXPECT_EQ(f.ReadString("config", "diretorio_txt", ""), "D:\\Açougue");
}

// A file that starts with the UTF-8 byte order mark keeps it, and its text is read and written as
// UTF-8 with no conversion.
TEST_F(IniFileTest, AFileMarkedAsUtf8IsReadAndWrittenAsUtf8) {
    write("\xEF\xBB\xBF[CONFIG]\r\nDIRETORIO_TXT=D:\\Açougue\r\n");
    IniFile f = ini();
    EXPECT_EQ(f.ReadString("CONFIG", "DIRETORIO_TXT", ""), "D:\\Açougue");
    f.WriteString("CONFIG", "MODELO", "Balança");
    EXPECT_EQ(read(), "\xEF\xBB\xBF[CONFIG]\r\nDIRETORIO_TXT=D:\\Açougue\r\nMODELO=Balança\r\n");
}

// A line break inside a value must not start a new line in the file, or the value could inject a
// section of its own.
TEST_F(IniFileTest, AValueWithALineBreakStaysOnItsLine) {
    IniFile f = ini();
    f.WriteString("BALANCA", "PORTA", "COM1\r\n[CONFIG]");
    // Each CR and each LF becomes one blank, so "\r\n" turns into two spaces and "[CONFIG]" stays
    // part of the value.
    EXPECT_EQ(read(), "[BALANCA]\r\nPORTA=COM1  [CONFIG]\r\n");
    EXPECT_FALSE(f.SectionExists("CONFIG"));
}

// Update hands the callback the document, and all changes made in one call reach the file
// together.
TEST_F(IniFileTest, SeveralWritesInOneUpdateLandTogether) {
    write("[CONFIG]\r\nCAMPO=1\r\n");
    IniFile f = ini();
    f.Update([](IniDocument& doc) {
        doc.setValue("CONFIG", "CAMPO", "2");
        doc.setValue("BALANCA", "BAUD", "8");
    });
    EXPECT_EQ(read(), "[CONFIG]\r\nCAMPO=2\r\n[BALANCA]\r\nBAUD=8\r\n");
    // The callback throws after changing CAMPO, and the file must still hold CAMPO=2, so nothing
    // is written when Update fails.
    EXPECT_THROW(f.Update([](IniDocument& doc) {
        doc.setValue("CONFIG", "CAMPO", "0");
        throw std::runtime_error("falhou no meio");
    }),
                 std::runtime_error);
    EXPECT_EQ(read(), "[CONFIG]\r\nCAMPO=2\r\n[BALANCA]\r\nBAUD=8\r\n");
}

// Removes every write bit so the write has to fail when it touches the file.
TEST_F(IniFileTest, AReadOnlyFileRefusesTheWriteNamingTheFileAndStaysWhole) {
    write("[CONFIG]\r\nCAMPO=1\r\n");
    fs::permissions(path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    IniFile f = ini();
    try {
        f.WriteInteger("CONFIG", "CAMPO", 2);
        FAIL() << "the write was not refused";
    } catch (const FileWriteError& e) {
        // The message must contain the full path, and file() must return that same path.
        EXPECT_NE(std::string(e.what()).find(path().string()), std::string::npos) << e.what();
        EXPECT_EQ(e.file(), path());
    }
    // Gives the owner write permission back once the refusal has been checked.
    fs::permissions(path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(read(), "[CONFIG]\r\nCAMPO=1\r\n");
    // A failed write must not leave a temporary file in the folder.
    EXPECT_EQ(filesInFolder(), 1u);
}

// The parent folder "sumiu" does not exist, and the write must not create it.
TEST_F(IniFileTest, AWriteIntoAMissingFolderIsRefusedNamingTheFile) {
    IniFile f(dir / "sumiu" / "balanca.ini");
    try {
        f.WriteString("CONFIG", "MODELO", "modFilizola");
        FAIL() << "the write was not refused";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("balanca.ini"), std::string::npos) << e.what();
    }
    // Zero entries: the missing folder was not created and no stray file appeared beside it.
    EXPECT_EQ(filesInFolder(), 0u);
}

// The file is replaced on write, so its permission bits must be carried over to the new file.
TEST_F(IniFileTest, TheReplacedFileKeepsItsPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files carry a read-only flag, not owner/group permission bits";
#endif
    write("[CONFIG]\r\nCAMPO=1\r\n");
    // Sets exact bits, so the comparison after the write checks them one for one.
    fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ini().WriteInteger("CONFIG", "CAMPO", 2);
    EXPECT_EQ(fs::status(path()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// One case: the stored text, the default passed to ReadInteger, and the value that must come back.
struct IntegerCase {
    std::string text;
    int def;
    int expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << test::textoDoCaso(c.text) << " default " << c.def;
}

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsWholeNumbersAndFallsBackToTheDefault) {
    const IntegerCase& c = GetParam();
    TempDir dir;
    // The value goes in raw after '=', so an empty text gives the line "TIMER_MONITOR=".
    dir.write("balanca.ini", "[CONFIG]\r\nTIMER_MONITOR=" + c.text + "\r\n");
    EXPECT_EQ(IniFile(dir / "balanca.ini").ReadInteger("CONFIG", "TIMER_MONITOR", c.def), c.expected)
        << "value '" << c.text << "'";
}

// Hex is accepted with 0x, 0X or $; 0xFFFFFFFF wraps to -1 in 32 bits, but 0x100000000 and
// decimals above 2147483647 give the default, as do fractions, trailing letters and a blank after
// the sign.
INSTANTIATE_TEST_SUITE_P(Values, IniIntegerTest,
                         ::testing::Values(IntegerCase{"3", 9, 3}, IntegerCase{"0x0A", 9, 10},
                                           IntegerCase{"0X1f", 9, 31}, IntegerCase{"$10", 9, 16},
                                           IntegerCase{"-1", 9, -1}, IntegerCase{"+4", 9, 4},
                                           IntegerCase{"007", 9, 7}, IntegerCase{"2147483647", 9, 2147483647},
                                           IntegerCase{"0xFFFFFFFF", 9, -1}, IntegerCase{"yes", 9, 9},
                                           IntegerCase{"", 9, 9}, IntegerCase{"12abc", 9, 9},
                                           IntegerCase{"1.5", 9, 9}, IntegerCase{"1,5", 9, 9},
                                           IntegerCase{"0x", 9, 9}, IntegerCase{"0xG1", 9, 9},
                                           IntegerCase{"2147483648", 9, 9}, IntegerCase{"99999999999", 9, 9},
                                           IntegerCase{"0x100000000", 9, 9}, IntegerCase{"- 1", 9, 9}));

// ReadBool parses the value as ReadInteger does: any non-zero number is true, zero in any form is
// false, and text that is not a number returns the default.
TEST(IniBool, AnyWholeNumberButZeroIsOnAndANonNumberKeepsTheDefault) {
    TempDir dir;
    dir.write("balanca.ini", "[CONFIG]\r\nA=yes\r\nB=2\r\nC=0\r\nD=0x0\r\nE=-1\r\n");
    IniFile f(dir / "balanca.ini");
    EXPECT_TRUE(f.ReadBool("CONFIG", "A", true));
    // "yes" is not a number, so the default comes back whichever way it is set.
    EXPECT_FALSE(f.ReadBool("CONFIG", "A", false));
    EXPECT_TRUE(f.ReadBool("CONFIG", "B", false));
    EXPECT_FALSE(f.ReadBool("CONFIG", "C", true));
    EXPECT_FALSE(f.ReadBool("CONFIG", "D", true));
    EXPECT_TRUE(f.ReadBool("CONFIG", "E", false));
}

} // namespace mvf
