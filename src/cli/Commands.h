#pragma once

#include <string>
#include <vector>

namespace mvf::cli {

// Each command takes the arguments after its own name and returns the process exit code.
int runCarga(const std::vector<std::string>& args);
int runBalanca(const std::vector<std::string>& args);
#ifdef MVF_HAS_DATA
int runLogin(const std::vector<std::string>& args);
int runSincronizar(const std::vector<std::string>& args);
// mvf carga --banco: the load of the products of a database, as the load tool builds it.
int runCargaBanco(const std::vector<std::string>& args);
// mvf etiqueta cadastrar: registers a label template and makes its file from base.fr3.
int runEtiquetaCadastrar(const std::vector<std::string>& args);
#endif
#ifdef MVF_HAS_LABELS
// mvf etiqueta pdf: a label template filled with a print list (or the demo rows) as a PDF.
int runEtiqueta(const std::vector<std::string>& args);
#endif

} // namespace mvf::cli
