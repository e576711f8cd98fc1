/*
 * Runs the built program's etiqueta subcommand as a separate process and checks its exit code,
 * standard output, standard error and the PDF it writes. rodar launches the executable with the
 * given arguments after the subcommand, caminho builds paths inside a per-test temporary
 * directory, and ehPdfCompleto tells a finished PDF from a truncated or missing one. The tests
 * cover the demo data, a JSON item list with quantities and a bad check digit, a table of usage
 * and runtime errors, and an existing output file that must survive a failed run.
 */
#include "ApoioEtiquetas.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace mvf::test {
namespace {

struct Saida {
    int codigo = -1;
    QString out, err;
};

Saida rodar(const QStringList& argumentos) {
    QProcess p;
    // Both variables are dropped from a copy of the environment, so neither an available display
    // nor a forced platform plugin can make the run pass.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY")); // must run without a screen
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MVF_EXECUTABLE), QStringList{QStringLiteral("etiqueta")} + argumentos);
    // Waits up to two minutes; after a timeout the expectation fails, but the exit code and output
    // are still read and returned.
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString caminho(const TempDir& d, const char* nome) {
    return QString::fromStdString((d / nome).string());
}

bool ehPdfCompleto(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.readAll();
    // A complete PDF starts with the %PDF- header and, ignoring trailing whitespace, ends with the
    // %%EOF marker, so a file cut off mid-write fails the check.
    return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF");
}

TEST(EtiquetaCommand, DemoDoModeloBase) {
    TempDir d;
    const Saida s = rodar({"pdf", "--modelo", MVF_BASE_FR3, "--demo", "--saida", caminho(d, "demo.pdf")});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QStringLiteral("páginas: 4\n")); // 10 labels, three per strip
    EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
    EXPECT_TRUE(ehPdfCompleto(caminho(d, "demo.pdf")));
}

TEST(EtiquetaCommand, ListaComQuantidadesEAvisos) {
    TempDir d;
    // Quantities 3, 1 and 0 give four labels, and the third item prints nothing. VALOR comes once
    // as a number and once as a comma-decimal string, and the second barcode carries a wrong check
    // digit.
    d.write("lista.json", R"([
        {"ID": 10, "BARRA": "7891000100103", "DESCRICAO": "CAFÉ 500G", "VALOR": 12.5, "UNIDADE": "UN", "QUANTIDADE": 3},
        {"ID": 20, "BARRA": "7891000100104", "DESCRICAO": "AÇÚCAR", "VALOR": "4,99", "QUANTIDADE": 1},
        {"ID": 30, "BARRA": "123", "DESCRICAO": "SEM ETIQUETA", "VALOR": 1, "QUANTIDADE": 0}
    ])");
    const Saida s = rodar({"pdf", "--modelo", MVF_BASE_FR3, "--itens", caminho(d, "lista.json"), "--saida",
                           caminho(d, "lista.pdf")});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QStringLiteral("páginas: 2\n")); // 3 + 1 labels
    // The second code's check digit is wrong: reported, not printed as another code.
    EXPECT_TRUE(s.err.contains(QStringLiteral("aviso: ")) && s.err.contains(QStringLiteral("7891000100104")))
        << s.err.toStdString();
    EXPECT_TRUE(ehPdfCompleto(caminho(d, "lista.pdf")));
}

struct CasoErro {
    const char* nome;
    QStringList argumentos; // {modelo} {lista} {saida} are replaced
    int codigo;
    const char* mensagem;
};

class EtiquetaCommandErros : public ::testing::TestWithParam<CasoErro> {};

TEST_P(EtiquetaCommandErros, CodigoEMensagem) {
    TempDir d;
    // Fixtures for the error table: a model cut off mid-tag, a valid list, and a list whose ID is
    // a string.
    d.write("ruim.fr3", "<TfrxReport><TfrxReportPage");
    d.write("lista.json", R"([{"ID": 1, "QUANTIDADE": 2}])");
    d.write("ruim.json", R"([{"ID": "um"}])");
    QStringList args;
    // {pasta} becomes the temporary directory and {base} the base model path; other arguments pass
    // through unchanged.
    for (QString a : GetParam().argumentos) {
        a.replace(QLatin1String("{pasta}"), QString::fromStdString(d.path().string()));
        a.replace(QLatin1String("{base}"), QStringLiteral(MVF_BASE_FR3));
        args << a;
    }
    const Saida s = rodar(args);
    EXPECT_EQ(s.codigo, GetParam().codigo) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QString::fromUtf8(GetParam().mensagem))) << s.err.toStdString();
    // Standard output must stay empty on every failure, so no page count is printed.
    EXPECT_TRUE(s.out.isEmpty());
    // Nothing half-written is left behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString((d / "saida.pdf").string())));
}

// Usage mistakes (missing or unknown subcommand, missing, conflicting or unknown options) expect
// exit code 2. Failures reading the model or the list, or writing the PDF, expect exit code 1.
INSTANTIATE_TEST_SUITE_P(
    Tabela, EtiquetaCommandErros,
    ::testing::Values(
        CasoErro{"sem_subcomando", {}, 2, "falta o subcomando"},
        CasoErro{"subcomando_errado", {"png"}, 2, "subcomando desconhecido"},
        CasoErro{"sem_modelo", {"pdf", "--demo", "--saida", "{pasta}/saida.pdf"}, 2, "falta --modelo"},
        CasoErro{"itens_e_demo",
                 {"pdf", "--modelo", "{base}", "--demo", "--itens", "{pasta}/lista.json", "--saida",
                  "{pasta}/saida.pdf"},
                 2,
                 "um dos dois"},
        CasoErro{"nem_itens_nem_demo",
                 {"pdf", "--modelo", "{base}", "--saida", "{pasta}/saida.pdf"},
                 2,
                 "um dos dois"},
        CasoErro{"opcao_desconhecida",
                 {"pdf", "--modelo", "{base}", "--demo", "--saida", "{pasta}/saida.pdf", "--x", "1"},
                 2,
                 "opção desconhecida"},
        CasoErro{"modelo_ausente",
                 {"pdf", "--modelo", "{pasta}/nao.fr3", "--demo", "--saida", "{pasta}/saida.pdf"},
                 1,
                 "não existe"},
        CasoErro{"modelo_truncado",
                 {"pdf", "--modelo", "{pasta}/ruim.fr3", "--demo", "--saida", "{pasta}/saida.pdf"},
                 1,
                 "não é um XML válido"},
        CasoErro{"lista_ausente",
                 {"pdf", "--modelo", "{base}", "--itens", "{pasta}/nao.json", "--saida", "{pasta}/saida.pdf"},
                 1,
                 "não foi possível ler a lista"},
        CasoErro{
            "lista_ruim",
            {"pdf", "--modelo", "{base}", "--itens", "{pasta}/ruim.json", "--saida", "{pasta}/saida.pdf"},
            1,
            "Item 1 da lista de etiquetas: ID não é um número inteiro"},
        CasoErro{"saida_impossivel",
                 {"pdf", "--modelo", "{base}", "--demo", "--saida", "{pasta}/falta/saida.pdf"},
                 1,
                 "Não foi possível gravar o PDF"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(EtiquetaCommand, FalhaNaoEstragaUmPdfQueJaExiste) {
    TempDir d;
    d.write("saida.pdf", "versão anterior");
    d.write("ruim.fr3", "nada");
    const Saida s =
        rodar({"pdf", "--modelo", caminho(d, "ruim.fr3"), "--demo", "--saida", caminho(d, "saida.pdf")});
    // A model that is not XML must fail with code 1 and leave the existing saida.pdf exactly as it
    // was.
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(d.read("saida.pdf"), "versão anterior");
}

} // namespace
} // namespace mvf::test
