#pragma once

#include <QObject>
#include <filesystem>
#include <memory>

namespace mvf {

class PaginaBalancaIntegrada;
class T_dmLePeso;
class Trabalhadores;

// The integrated scale in the window: owns the weighing module (made once, by the settings load
// when USAR_BALANCA is on or by "Ler Peso"), runs the test reading and the port discovery on
// workers so the window never waits for a port, and shows the module's notices on the UI thread.
class ControlePesagem : public QObject {
    Q_OBJECT
public:
    ControlePesagem(PaginaBalancaIntegrada& pagina, Trabalhadores& trabalhadores, std::filesystem::path pasta,
                    QObject* parent = nullptr);
    ~ControlePesagem() override;

    // Makes the module if it does not exist yet: reads balanca.ini and starts the hot key when
    // USAR_BALANCA is saved as on.
    void CriarLePeso();
    T_dmLePeso* LePeso() const { return lePeso_.get(); }

    // Shutdown, first step: no more F4 readings (the key watch is removed, a reading under way ends).
    void PararMonitoramento();
    // Last step, once no worker uses the module: closes the port.
    void Destruir();

    void _btnLerPesoClick();
    void _btnGetComClick();

private:
    PaginaBalancaIntegrada& pagina_;
    Trabalhadores& trabalhadores_;
    std::filesystem::path arquivo_;
    std::unique_ptr<T_dmLePeso> lePeso_;
};

} // namespace mvf
