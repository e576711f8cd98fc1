#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mvf {

// The lines of one load file, packed into fixed-size blocks so a large load neither wastes a
// header per line nor copies everything when it grows. Fixed-width records are mostly padding,
// so runs of spaces are kept as a count (the lines read back exactly as added). AddOnce() gives the once-only
// files their meaning: a line goes in only when no line equal to it, ignoring letter case, is there yet. A
// hash index of the case-folded lines keeps that check constant-time, so large loads stay
// linear.
class CargaLinhas {
public:
    CargaLinhas();
    CargaLinhas(const CargaLinhas&) = delete;
    CargaLinhas& operator=(const CargaLinhas&) = delete;

    void Add(std::string_view line);
    // Returns whether the line was added.
    bool AddOnce(std::string_view line);
    // Appends every line of another list, in order.
    void AddAll(const CargaLinhas& other);

    std::size_t Count() const { return linhas_.size(); }
    bool Empty() const { return linhas_.empty(); }
    std::string Line(std::size_t index) const;
    // Appends the line to `out`, as added.
    void AppendLine(std::size_t index, std::string& out) const;
    void Clear();

private:
    // Eight bytes, so the index of a large file stays in cache: the low half of the hash is
    // enough to place a line and to rule out nearly every unequal one.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t linha = 0; // line number plus one; 0: empty
    };

    static bool equalFolded(std::string_view a, std::string_view b);
    // The slot of a line equal to this one ignoring case, or the empty slot where it would go.
    std::size_t procurar(std::string_view packed, std::uint32_t hash) const;
    // Adds a stored line to the index unless an equal one is there; returns whether it went in.
    bool indexar(std::uint32_t index);
    void crescerIndice();

    // Room for that many bytes at the end of the last block, not yet taken.
    char* livre(std::size_t tamanho);
    // Takes the first bytes of that room as the next line.
    void tomar(std::size_t tamanho);
    void indexPending();

    std::vector<std::unique_ptr<char[]>> blocos_;
    std::size_t usadoNoUltimo_ = 0;
    std::size_t tamanhoDoUltimo_ = 0;
    std::vector<std::string_view> linhas_; // the packed form
    // Open addressing, at most half full; the hash is kept so growing never hashes a line
    // again.
    std::vector<Slot> slots_;
    std::size_t ocupados_ = 0;
    std::size_t indexed_ = 0;
};

} // namespace mvf
