#pragma once

#include "AplicacaoQt.h"
#include "JanelaFixture.h"
#include "app/etiquetas/ControleEtiquetas.h"
#include "app/etiquetas/JanelasEtiqueta.h"
#include "data/Query.h"
#include "data/T_dmDados.h"
#include "support/TempDir.h"

#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mvf::test {

// Records what the pages open instead of showing the designer or the preview.
class JanelasEtiquetaGravadas : public JanelasEtiqueta {
public:
    struct Abertura {
        std::string tipo; // "designer", "demonstracao", "previa"
        std::filesystem::path arquivo;
        std::vector<ItemImpressao> etiquetas;
    };
    std::vector<Abertura> aberturas;
    std::vector<std::int64_t> camposRemovidos;
    int limpezas = 0;

    void AbrirDesigner(const std::filesystem::path& arquivo) override {
        aberturas.push_back({"designer", arquivo, {}});
    }
    void AbrirDemonstracao(const std::filesystem::path& arquivo) override {
        aberturas.push_back({"demonstracao", arquivo, {}});
    }
    void AbrirPrevia(const std::filesystem::path& arquivo,
                     const std::vector<ItemImpressao>& etiquetas) override {
        aberturas.push_back({"previa", arquivo, etiquetas});
    }
    void RemoverCampos(std::int64_t IDTEMP) override { camposRemovidos.push_back(IDTEMP); }
    void LimparCampos() override { ++limpezas; }
};

// A real banco.db and templates folder (with base.fr3) in a temporary program folder, the label
// side over them, and the notices shown collected.
class EtiquetasFixture : public ::testing::Test {
protected:
    TempDir dir;
    AlertasRetidos alertas;
    T_dmDados dados{dir.path()};
    JanelasEtiquetaGravadas janelas;
    std::unique_ptr<ControleEtiquetas> controle;
    std::filesystem::path pasta = dir.path() / "etiquetas";
    std::vector<std::pair<QString, QString>> confirmacoes;
    bool confirmar = true;

    void SetUp() override {
        dados.ConectarBanco();
        std::filesystem::create_directories(pasta);
        writeFile(pasta / "base.fr3", "<TfrxReport/>");
        controle = std::make_unique<ControleEtiquetas>(dados, janelas);
    }

    static void limparAvisos() { AlertasRetidos::Fechar(); }

    // Title and message of each notice on screen, oldest first, as "title|message".
    static QStringList avisos() {
        QStringList r;
        for (JanelaAlerta* j : GerenciadorAlertas::Instancia()->Janelas())
            r << j->Titulo() + "|" + j->Mensagem();
        return r;
    }

    auto confirmador() {
        return [this](QWidget*, const QString& titulo, const QString& mensagem) {
            confirmacoes.emplace_back(titulo, mensagem);
            return confirmar;
        };
    }

    void executar(const std::string& sql) {
        auto q = dados.getInstanciaQuery();
        q->setSQL(sql);
        q->execSQL();
    }
};

} // namespace mvf::test
