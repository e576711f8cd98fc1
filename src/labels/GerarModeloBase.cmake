# Compiles the built-in label template into the library, so the report component holds it
# without reading a file.
file(READ ${INPUT} conteudo HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${conteudo}")
file(WRITE ${OUTPUT}
  "#include \"labels/ModeloBase.h\"\n"
  "namespace mvf::labels {\n"
  "namespace { const unsigned char kBytes[] = {${bytes}}; }\n"
  "QByteArray modeloBaseFr3() {\n"
  "    return QByteArray(reinterpret_cast<const char*>(kBytes), static_cast<qsizetype>(sizeof kBytes));\n"
  "}\n"
  "} // namespace mvf::labels\n")
