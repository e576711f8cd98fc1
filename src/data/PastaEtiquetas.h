#pragma once

#include <filesystem>
#include <string>

namespace mvf {

// The templates folder ("etiquetas" beside banco.db) and the files in it.
class PastaEtiquetas {
public:
    // `pastaPrograma` is the program's folder; the templates live in its "etiquetas".
    explicit PastaEtiquetas(const std::filesystem::path& pastaPrograma);

    const std::filesystem::path& pasta() const { return pasta_; }
    // The template every new one starts from.
    std::filesystem::path base() const { return pasta_ / "base.fr3"; }
    // The file of the template named `nome`, or an empty path when the name cannot be a file
    // name in the folder (see MotivoNomeEtiquetaInvalido): such a name never reaches the disk.
    std::filesystem::path modelo(const std::string& nome) const;

private:
    std::filesystem::path pasta_;
};

} // namespace mvf
