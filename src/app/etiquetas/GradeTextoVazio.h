#pragma once

#include <QTableView>
#include <functional>

namespace mvf {

// A read-only grid that shows a text while it has no rows, and reports its resizes (the label
// pages set their column proportions then).
class GradeTextoVazio : public QTableView {
    Q_OBJECT
public:
    explicit GradeTextoVazio(QString textoVazio, QWidget* parent = nullptr);

    const QString& textoVazio() const { return textoVazio_; }
    std::function<void()> aoRedimensionar;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QString textoVazio_;
};

} // namespace mvf
