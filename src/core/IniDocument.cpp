/*
 * Edits an INI file as a list of lines, each keeping its own ending, so serialize gives back the
 * original bytes apart from lines that setValue changed or added. New lines reuse the first line
 * ending found. A leading byte-order mark is kept and also decides the encoding: with it, names
 * and values stay UTF-8; without it, they go through Windows-1252 in encode and decode. Section
 * and key lookups trim spaces and tabs, ignore case through casefold, and take the first match.
 */
#include "core/IniDocument.h"

#include "core/CaseFolding.h"
#include "core/Trim.h"
#include "core/Windows1252.h"

#include <stdexcept>

namespace mvf {

namespace {

// Lines are built by appending: GCC 12 reports a false -Wrestrict on "text" + std::string in
// optimised builds.
std::string keyLine(const std::string& key, const std::string& value) {
    std::string line = key;
    line += '=';
    line += value;
    return line;
}

std::string sectionLine(const std::string& section) {
    std::string line = "[";
    line += section;
    line += ']';
    return line;
}

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// Blanks around a name do not count, as in the file's own lines.
bool sameName(const std::string& a, const std::string& b) {
    // For example, " Preco " matches "preco".
    return casefold::equalIgnoringCase(trim(a, Blanks::SpaceTab), trim(b, Blanks::SpaceTab));
}

bool isComment(const std::string& line) {
    std::string t = trim(line, Blanks::SpaceTab);
    // Only ';' starts a comment, and blanks may come before it.
    return !t.empty() && t[0] == ';';
}

// "[name]" with blanks allowed around; gives the name.
std::optional<std::string> sectionName(const std::string& line) {
    std::string t = trim(line, Blanks::SpaceTab);
    // A line needs at least "[" and one more character to be a header.
    if (t.size() < 2 || t[0] != '[')
        return std::nullopt;
    std::size_t close = t.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    // Text after the first ']' is ignored, so "[ Geral ] ; nota" gives "Geral".
    return trim(t.substr(1, close - 1), Blanks::SpaceTab);
}

std::optional<std::pair<std::string, std::string>> keyValue(const std::string& line) {
    if (isComment(line))
        return std::nullopt;
    // The first '=' splits the line. The value is kept untrimmed here, so "a = b=c" gives key "a"
    // and value " b=c".
    std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    std::string key = trim(line.substr(0, eq), Blanks::SpaceTab);
    if (key.empty())
        return std::nullopt;
    return std::make_pair(key, line.substr(eq + 1));
}

std::string unquote(std::string value) {
    value = trim(value, Blanks::SpaceTab);
    // One matching pair of outer quotes is removed: "\"x\"" gives x, while "'x\"" is kept as it
    // is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A value must stay on its own line.
std::string oneLine(const std::string& value) {
    std::string out = value;
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// A name that would not read back as itself would let one write corrupt the file.
void checkName(const std::string& name, const char* what, bool isKey) {
    std::string t = trim(name, Blanks::SpaceTab);
    // A key starting with '[' or ';' would read back as a header or a comment, and '=', ']' or a
    // line break anywhere would split the line differently.
    bool bad = t.empty() || name.find_first_of("=]\r\n") != std::string::npos ||
               (isKey && (t[0] == '[' || t[0] == ';'));
    if (bad)
        throw std::invalid_argument(std::string("Nome de ") + what +
                                    " inválido no arquivo de configuração: \"" + name + "\"");
}

} // namespace

IniDocument IniDocument::parse(const std::string& bytes) {
    IniDocument doc;
    std::size_t start = 0;
    // The mark is recorded and skipped, so it never appears in a line's text.
    if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) {
        doc.utf8Bom_ = true;
        start = kUtf8Bom.size();
    }
    bool endingSeen = false;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        Line line;
        if (stop == std::string::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            line.text = bytes.substr(start, stop - start);
            // CR LF counts as one ending, and a lone CR or LF as another. Only a final line
            // without an ending keeps an empty end.
            std::size_t endSize = bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
            line.end = bytes.substr(stop, endSize);
            start = stop + endSize;
            if (!endingSeen) {
                // Only the first ending is remembered, and insertLine uses it for every line it
                // adds.
                doc.lineEnd_ = line.end;
                endingSeen = true;
            }
        }
        doc.lines_.push_back(std::move(line));
    }
    return doc;
}

std::string IniDocument::serialize() const {
    // The mark goes back in front, so a file that had one keeps it.
    std::string out = utf8Bom_ ? kUtf8Bom : std::string();
    for (const auto& line : lines_)
        out.append(line.text).append(line.end);
    return out;
}

void IniDocument::insertLine(std::size_t at, std::string text) {
    // Only the last line can lack an ending; it needs one before anything follows it.
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), lineEnd_});
}

std::string IniDocument::encode(const std::string& utf8) const {
    // Writes into the document in the file's own encoding, as chosen at parse time.
    return utf8Bom_ ? utf8 : windows1252::fromUtf8(utf8);
}

std::string IniDocument::decode(const std::string& bytes) const {
    return utf8Bom_ ? bytes : windows1252::toUtf8(bytes);
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto name = sectionName(lines_[i].text);
        // Names are decoded before comparing, because lines hold bytes in the file's encoding.
        // Later headers with the same name are never reached.
        if (!name || !sameName(decode(*name), section))
            continue;
        std::size_t end = i + 1;
        // A section runs up to the next header or the end of the file, comments and blank lines
        // included.
        while (end < lines_.size() && !sectionName(lines_[end].text))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionSpan& span, const std::string& key) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto kv = keyValue(lines_[i].text);
        // Comments are skipped, and the first matching key in the section wins.
        if (kv && sameName(decode(kv->first), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(const std::string& section, const std::string& key) const {
    auto span = findSection(section);
    if (!span)
        return std::nullopt;
    auto at = findKey(*span, key);
    if (!at)
        return std::nullopt;
    // keyValue succeeds here because findKey accepted this line. Quotes are stripped before the
    // value is decoded to UTF-8.
    return decode(unquote(keyValue(lines_[*at].text)->second));
}

bool IniDocument::hasSection(const std::string& section) const {
    return findSection(section).has_value();
}

void IniDocument::setValue(const std::string& section, const std::string& key, const std::string& value) {
    checkName(section, "seção", false);
    checkName(key, "chave", true);
    // Line breaks in the value become spaces so that the value stays one line; no quotes are
    // added.
    std::string encodedValue = encode(oneLine(value));
    auto span = findSection(section);
    // A missing section is added at the end of the file, with the key under it.
    if (!span) {
        insertLine(lines_.size(), sectionLine(encode(trim(section, Blanks::SpaceTab))));
        insertLine(lines_.size(), keyLine(encode(trim(key, Blanks::SpaceTab)), encodedValue));
        return;
    }
    if (auto at = findKey(*span, key)) {
        std::string& line = lines_[*at].text;
        // Everything up to and including the '=' is kept, including the key's original spelling
        // and spaces. For example, "Porta = 1" set to 2 becomes "Porta =2".
        line = line.substr(0, line.find('=') + 1) + encodedValue;
        return;
    }
    // After the section's last non-blank line, so blank lines stay between sections.
    std::size_t insertAt = span->end;
    // For example, a section whose last two lines are blank gets the new key above them, right
    // after its last entry.
    while (insertAt > span->header + 1 && trimView(lines_[insertAt - 1].text, Blanks::SpaceTab).empty())
        --insertAt;
    insertLine(insertAt, keyLine(encode(trim(key, Blanks::SpaceTab)), encodedValue));
}

} // namespace mvf
