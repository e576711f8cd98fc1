/*
 * Built only when both data and label support are present. These tests run `etiqueta cadastrar` in
 * a child process with MARIVELTA_HOME pointing at a temporary folder. A successful registration
 * copies etiquetas/base.fr3 to etiquetas/<nome>.fr3 and prints the new number and name; a repeat
 * of the name is still a success but is reported as already registered. The failure test covers a
 * missing base file, a name that climbs out of the folder, and an empty name, each ending with
 * exit code 1.
 */
#if defined(MVF_HAS_DATA) && defined(MVF_HAS_LABELS)

#include "support/ProcessoFilho.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mvf {
namespace {

namespace fs = std::filesystem;

// Passes the arguments as separate words plus one environment variable, so names with odd
// characters need no shell quoting.
test::ResultadoPrograma cadastrar(const fs::path& pasta, const std::string& nome,
                                  const std::string& descricao) {
    return test::executarPrograma(
        {MVF_EXECUTABLE, "etiqueta", "cadastrar", "--nome", nome, "--descricao", descricao},
        {{"MARIVELTA_HOME", pasta.string()}});
}

TEST(EtiquetaCadastroCommand, RegistersOnceAndMakesTheFile) {
    test::TempDir dir;
    fs::create_directories(dir / "etiquetas");
    test::writeFile(dir / "etiquetas" / "base.fr3", "<TfrxReport/>");
    auto r = cadastrar(dir.path(), "GONDOLA", "ETIQUETA DE GONDOLA");
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(r.saida, "etiqueta 1: GONDOLA\n");
    EXPECT_EQ(dir.read("etiquetas/GONDOLA.fr3"), "<TfrxReport/>");
    // Same name, different description: exit code 0 and the already-registered message.
    r = cadastrar(dir.path(), "GONDOLA", "OUTRA");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida, "etiqueta já cadastrada: GONDOLA\n");
}

TEST(EtiquetaCadastroCommand, FailuresAreReported) {
    test::TempDir dir;
    // No base.fr3: the row is written, the missing file is an error.
    auto r = cadastrar(dir.path(), "GONDOLA", "D");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.erros.find("Erro ao criar o modelo"), std::string::npos) << r.erros;
    // A name containing "../" is rejected before any file is made.
    r = cadastrar(dir.path(), "../X", "D");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.erros.find("Nome de etiqueta inválido"), std::string::npos) << r.erros;
    r = cadastrar(dir.path(), "", "D");
    EXPECT_EQ(r.codigo, 1);
    // etiquetas/../X.fr3 resolves to the folder root, so this checks that the "../X" attempt above
    // created nothing outside etiquetas.
    EXPECT_FALSE(fs::exists(dir / "X.fr3"));
}

} // namespace
} // namespace mvf

#endif
