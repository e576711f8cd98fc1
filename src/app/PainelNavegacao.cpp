/*
 * Builds the side navigation pane from the entry table, with one tool button per entry, and turns
 * clicks into the acionada signal carrying the entry's action. Expandable headers are checkable
 * buttons, and checked means open; each item records the header it sits under.
 * atualizarVisibilidade alone decides what shows, and it runs whenever the pane collapses or
 * expands and whenever a header is toggled.
 */
#include "app/PainelNavegacao.h"

#include "app/Icones.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace mvf {

PainelNavegacao::PainelNavegacao(QWidget* parent) : QWidget(parent), hamburguer_(new QToolButton(this)) {
    setObjectName("dxNavBar1");
    setAttribute(Qt::WA_StyledBackground);
    // The stylesheet is scoped by the object name set just above, so renaming the pane drops its
    // styling.
    setStyleSheet("#dxNavBar1 { background: rgb(37,73,104); }"
                  "#dxNavBar1 QToolButton { color: white; border: none; padding: 8px; text-align: left; }"
                  "#dxNavBar1 QToolButton:hover { background: rgba(255,255,255,40); }"
                  "#dxNavBar1 QToolButton:disabled { color: rgb(160,170,180); }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);

    hamburguer_->setObjectName("_btnHamburguer");
    hamburguer_->setText(QString::fromUtf8("☰"));
    hamburguer_->setToolTip("Recolher ou expandir o menu");
    connect(hamburguer_, &QToolButton::clicked, this, [this] { setRecolhido(!recolhido_); });
    layout->addWidget(hamburguer_);

    QList<QWidget*> rodape;
    QToolButton* grupoAtual = nullptr;
    for (const EntradaNavegacao& e : EntradasNavegacao()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromStdString(e.nome));
        b->setText(QString::fromStdString(e.texto));
        b->setToolTip(b->text());
        b->setIcon(Icone(QString::fromStdString(e.icone)));
        b->setIconSize(QSize(20, 20));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // grupoAtual follows the last header. An expandable header becomes the current group, a
        // plain Grupo clears it, and items leave it unchanged. For example, "dxNavBar1Item2" is
        // recorded under "dxNavBar1Group1", and "_btnNavBar1Group2" resets the group to null.
        if (e.tipo != TipoEntrada::Item)
            grupoAtual = e.tipo == TipoEntrada::GrupoExpansivel ? b : nullptr;
        if (e.tipo == TipoEntrada::GrupoExpansivel) {
            b->setCheckable(true);
            // Headers start checked, so every group opens expanded.
            b->setChecked(true);
            connect(b, &QToolButton::toggled, this, [this] { atualizarVisibilidade(); });
        } else {
            AcaoNavegacao acao = e.acao;
            connect(b, &QToolButton::clicked, this, [this, acao] {
                if (acao != AcaoNavegacao::Nenhuma)
                    emit acionada(acao);
            });
        }
        botoes_.append({b, e, e.tipo == TipoEntrada::Item ? grupoAtual : nullptr});
        // Footer entries are held back and added after the stretch, which pushes them to the
        // bottom of the pane.
        if (e.rodape)
            rodape.append(b);
        else
            layout->addWidget(b);
    }
    layout->addStretch(1);
    for (QWidget* w : rodape)
        layout->addWidget(w);
    setRecolhido(false);
}

void PainelNavegacao::setRecolhido(bool recolhido) {
    recolhido_ = recolhido;
    setFixedWidth(recolhido ? kLarguraRecolhida : kLarguraExpandida);
    atualizarVisibilidade();
}

QToolButton* PainelNavegacao::Entrada(const QString& nome) const {
    for (const Botao& b : botoes_)
        if (b.botao->objectName() == nome)
            return b.botao;
    return nullptr;
}

bool PainelNavegacao::GrupoAberto(const QString& nome) const {
    QToolButton* b = Entrada(nome);
    // False for an unknown name, or for an entry that is not an expandable header.
    return b && b->isCheckable() && b->isChecked();
}

void PainelNavegacao::setGrupoAberto(const QString& nome, bool aberto) {
    if (QToolButton* b = Entrada(nome); b && b->isCheckable())
        b->setChecked(aberto);
}

void PainelNavegacao::atualizarVisibilidade() {
    // The collapsed strip shows an icon for every entry that does something, so each stays one
    // click away; group headers have no action of their own and leave the strip. Hidden entries
    // never show.
    for (const Botao& b : botoes_) {
        const bool item = b.entrada.tipo == TipoEntrada::Item;
        bool visivel = !b.entrada.oculta;
        // When the pane is collapsed, an item shows even if its header is closed, because the
        // header itself is hidden.
        if (recolhido_)
            visivel = visivel && b.entrada.tipo != TipoEntrada::GrupoExpansivel;
        else
            visivel = visivel && (!b.grupo || b.grupo->isChecked());
        b.botao->setVisible(visivel);
        b.botao->setToolButtonStyle(recolhido_ ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // Items get a left indent only in the expanded view, which sets them under their header.
        b.botao->setStyleSheet(!recolhido_ && item ? "padding-left: 28px;" : "");
    }
}

} // namespace mvf
