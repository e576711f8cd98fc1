/*
 * Checks the records built by the mgv functions and the files that test::gerarCarga writes for the
 * MGV5, MGV5Ver1, MGV6, MGV7 and TriunfoRdc429 models. Single records are compared whole or field
 * by field, showing how each model widens, blanks or leaves out fields. Whole runs show which side
 * files appear, that once-only files compare whole lines ignoring case, and that generation can
 * rewrite an item's recipe code. Numbers are zero-padded, texts are space-padded, and both are cut
 * to their field keeping the leading characters.
 */
#include "scaleload/MgvRegistros.h"
#include "scaleload/MgvRegistrosComplementares.h"
#include "scaleload/TCargaBal.h"

#include "CargaTestes.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

using M = TCargaBalModelo;
using test::campo;

// The MGV records carry the sector, so the item sits in one.
TCargaBalItem queijo() {
    // Sets sector 1 on the shared test item, so the record's leading 2-digit sector field reads
    // 01.
    TCargaBalItem item = test::queijo();
    item.Setor.Codigo = 1;
    return item;
}

TEST(MgvItem, WorkedExampleMgv6) {
    TCargaBalItem item = queijo();
    // The 150-character MGV6 line holds sector 01, type 0, the code, a 6-digit price, three more
    // digits and the description padded to 50. It ends in code and flag fields that are all zero
    // here except for two single 1 digits.
    const std::string esperado = std::string("01") + "0" + "000042" + "003990" + "015" + "QUEIJO MINAS" +
                                 std::string(38, ' ') + "000000" + "0000" + "000000" + "1" + "1" + "0000" +
                                 std::string(12, '0') + std::string(11, '0') + "0" + "0000" +
                                 std::string(20, '0') + std::string(12, '0');
    const std::string linha = mgv::registroItem(item, M::modToledoMGV6);
    EXPECT_EQ(linha.size(), 150u);
    EXPECT_EQ(linha, esperado);

    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    carga.Produtos().New() = queijo();
    const auto g = test::gerarCarga(carga);
    // A run ends each line with CR LF and, for this item, writes only ITENSMGV.TXT and DEPTO.TXT,
    // in that order. The department line is the sector code followed by a description blank to 40.
    EXPECT_EQ(g.bytes.at("ITENSMGV.TXT"), esperado + "\r\n");
    EXPECT_EQ(g.nomes, (std::vector<std::string>{"ITENSMGV.TXT", "DEPTO.TXT"}));
    EXPECT_EQ(g.bytes.at("DEPTO.TXT"), "01" + std::string(40, ' ') + "\r\n");
}

TEST(MgvItem, FieldsAtTheirPositions) {
    TCargaBalItem item = queijo();
    item.Tipo = TCargaBalTipoVenda::tpvEAN13Und;
    item.InformacaoExtra.Receita = "ABC";
    item.Nutricional->Codigo = 77;
    item.ImpValidade = 0;
    item.ImpEmbalagem = 10;
    item.CodigoFornecedor = 12;
    item.Lote = "ABC";
    item.CodigoTara = 3;
    item.CodigoFracionador = 4;
    item.CodigoExtra1 = 5;
    item.CodigoExtra2 = 6;
    item.CodigoConservacao = 7;
    item.EAN13Fornecedor = "789";

    TCargaBalItem mgv6 = item;
    // Type tpvEAN13Und shows as 5 at column 3, and ImpEmbalagem 10 shows as the digit 1 at column
    // 86. A recipe of three characters takes the item code as its code, and text such as the batch
    // is zero-padded on the left.
    const std::string l = mgv::registroItem(mgv6, M::modToledoMGV6);
    ASSERT_EQ(l.size(), 150u);
    test::expectCampos(l, {{3, 1, "5"},
                           {69, 6, "000042"}, // recipe of three characters: the item code
                           {79, 6, "000077"},
                           {85, 1, "0"},
                           {86, 1, "1"},
                           {87, 4, "0012"},
                           {91, 12, "000000000ABC"},
                           {119, 4, "0003"},
                           {123, 4, "0004"},
                           {127, 4, "0005"},
                           {131, 4, "0006"},
                           {135, 4, "0007"},
                           {139, 12, "000000000789"}});
    // registroItem writes back into the item it is given: the recipe code becomes the item code.
    EXPECT_EQ(mgv6.InformacaoExtra.Codigo, 42);

    TCargaBalItem mgv5 = item;
    const std::string l5 = mgv::registroItem(mgv5, M::modToledoMGV5);
    // MGV5 zeroes columns 127 to 134, which hold the two extra-field codes in MGV6, and keeps the
    // preservation code at 135.
    EXPECT_EQ(campo(l5, 127, 8), "00000000");
    EXPECT_EQ(campo(l5, 135, 4), "0007");

    // The 113-character Ver1 line runs sector, type, code, price and the 3-digit field together.
    // It gives the nutrition code 4 digits, writes the two print settings as 01 and ends in 14
    // zeros.
    const std::string v1 = mgv::registroItemVer1(item);
    ASSERT_EQ(v1.size(), 113u);
    test::expectCampos(v1, {{1, 18, "015000042003990015"},
                            {69, 6, "000042"},
                            {75, 3, "000"},
                            {78, 4, "0077"},
                            {82, 2, "01"},
                            {84, 4, "0012"},
                            {88, 12, "000000000ABC"},
                            {100, 14, std::string(14, '0')}});

    item.InformacaoExtra.Receita = "RECEITA";
    // The line widens the type to 3 digits in its 20-digit head, then holds the description in 50
    // and the recipe in 250.
    const std::string t = mgv::registroItemToledo(item);
    ASSERT_EQ(t.size(), 320u);
    test::expectCampos(t, {{1, 20, "01005000042003990015"},
                           {21, 50, "QUEIJO MINAS" + std::string(38, ' ')},
                           {71, 250, "RECEITA" + std::string(243, ' ')}});
}

TEST(MgvItem, CutsAndSigns) {
    TCargaBalItem item = queijo();
    item.Codigo = 1234567;
    item.ValorVenda = Currency::fromUnits(10000); // 10 000.00 keeps the first six digits
    item.Lote = "123456789012345";
    item.Descricao = std::string(60, 'X');
    item.Setor.Codigo = -1;
    const std::string l = mgv::registroItem(item, M::modToledoMGV6);
    ASSERT_EQ(l.size(), 150u);
    // Code 1234567 and price 10 000.00 keep their first six digits, and the batch keeps its first
    // twelve. Sector -1 keeps its sign in the 2-character field.
    test::expectCampos(l, {{1, 2, "-1"}, {4, 6, "123456"}, {10, 6, "100000"}, {91, 12, "123456789012"}});
}

TEST(MgvNutricional, ClassicRecordAndTheRdc429Blocks) {
    TCargaBalNutricional n;
    n.Codigo = 12;
    n.Qtd = 100;
    n.UndPorcao = TCargaBalNutriUndPorcao::tpMililitros;
    n.PartInteira = 2;
    n.PartDecimal = TCargaBalNutriPartdecimal::tpPara12;
    n.MedCaseira = TCargaBalNutriMedCaseira::tpLata;
    n.ValorEnergetico = 250;
    n.Carboidrato = Currency::fromTicks(123456); // 12.3456 -> 123
    n.Proteina = Currency::fromTicks(35000);
    n.GorduraTotal = Currency::fromTicks(10000);
    n.GorduraSaturada = Currency::fromTicks(5000);
    n.GorduraTrans = Currency::fromTicks(0);
    n.Fibra = Currency::fromTicks(20000);
    n.Sodio = Currency::fromTicks(4005000);
    // The 45-character record holds N and the code, portion 100, the unit, whole part 02, the two
    // enum fields and energy in 4 digits. The amounts follow in tenths, cut toward zero, so
    // 12.3456 gives 0123 and sodium 400.5 gives 04005.
    const std::string classico = "N000012"
                                 "0"
                                 "100"
                                 "1"
                                 "02"
                                 "3"
                                 "26"
                                 "0250"
                                 "0123"
                                 "035"
                                 "010"
                                 "005"
                                 "000"
                                 "020"
                                 "04005";
    EXPECT_EQ(classico.size(), 45u);
    // MGV6, MGV5 and MGV5Ver1 write the same record.
    EXPECT_EQ(mgv::registroNutricional(n, M::modToledoMGV6), classico);
    EXPECT_EQ(mgv::registroNutricional(n, M::modToledoMGV5), classico);
    EXPECT_EQ(mgv::registroNutricional(n, M::modToledoMGV5Ver1), classico);

    n.QtdeAutomaticaPorcao429 = true;
    n.QtdePorcEmb429 = 8;
    n.QtdePorcao429 = 25;
    n.UndPorcao429 = TCargaBalNutriUndPorcao429::tpMililitros429;
    n.PartIntMedidaCaseira429 = 1;
    n.PartDecMedidaCaseira429 = TCargaBalNutriPartdecimal429::tpPara34_429;
    n.MedCaseira429 = TCargaBalNutriMedCaseira429::tpPratoRaso429;
    n.ValorEnergetico429 = 99;
    n.Carboidrato429 = Currency::fromTicks(51000);
    n.AcucaresTotais429 = 2.35;
    n.AcucaresAdicionados429 = 1.0;
    n.Proteinas429 = 0.05;
    n.GordurasTotais429 = 3;
    n.GordurasSaturadas429 = 0.1;
    n.GordurasTrans429 = 0;
    n.FibraAlimentar429 = 4.44;
    n.Sodio429 = 120.5;
    n.AltoAcucar429 = 1;
    n.AltoGordura429 = 0;
    n.AltoSodio429 = 1;
    n.Lactose429 = 1.25;
    n.Galactose429 = 0.5;
    n.ImprimeLactoseGalactose = 1;
    // The 429 block is also in cut tenths: sugars 2.35 give 023, proteins 0.05 give 000, sodium
    // 120.5 gives 01205 and lactose 1.25 gives 00012.
    const std::string bloco = std::string("1") + "008" + "025" + "1" + "01" + "5" + "28" + "0099" + "0051" +
                              "023" + "010" + "000" + "030" + "001" + "000" + "044" + "01205" + "1" + "0" +
                              "1" + "00012" + "00005";
    const std::string mgv7 = mgv::registroNutricional(n, M::modToledoMGV7);
    // MGV7 joins the two parts with 0000| and adds a trailing 1: 45 + 5 + 60 + 1 = 111.
    EXPECT_EQ(mgv7, classico + "0000|" + bloco + "1");
    EXPECT_EQ(mgv7.size(), 111u);
    const std::string triunfo = mgv::registroNutricional(n, M::modTriunfoRdc429);
    // The Triunfo record joins them with a bare bar and adds no trailing digit: 45 + 1 + 60 = 106.
    EXPECT_EQ(triunfo, classico + "|" + bloco);
    EXPECT_EQ(triunfo.size(), 106u);

    n.ImprimeCamposEstendido = true;
    n.AcucaresAdicionadosEstendido429 = 1.5;
    n.AcucaresTotaisEstendido429 = 2.5;
    n.GordurasTotaisEstendido429 = 3.5;
    n.ProteinasEstendido429 = 4.5;
    const std::string estendido = mgv::registroNutricional(n, M::modToledoMGV7);
    EXPECT_EQ(estendido.size(), 131u);
    // With ImprimeCamposEstendido set, MGV7 appends four 5-digit fields in tenths: added sugars,
    // total sugars, total fats and proteins. Triunfo ignores them and stays at 106.
    EXPECT_EQ(campo(estendido, 112, 20), "00015000250003500045");
    EXPECT_EQ(mgv::registroNutricional(n, M::modTriunfoRdc429).size(), 106u);
}

TEST(MgvNutricional, OnlyForACodeAndOnceForEqualTables) {
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    auto& semCodigo = carga.Produtos().New();
    semCodigo.Codigo = 1;
    semCodigo.Nutricional->Qtd = 100; // amounts without a code: no line
    for (int i = 0; i < 3; ++i) {
        auto& item = carga.Produtos().New();
        item.Codigo = 2 + i;
        item.Nutricional->Codigo = 5;
        item.Nutricional->Qtd = i == 2 ? 200 : 100; // the third differs: a second line with the same code
    }
    const auto linhas = test::gerarCarga(carga).linhas("INFNUTRI.TXT");
    // Lines are compared whole, so the two equal tables under code 5 give one line, and the third,
    // which differs only in portion, gives a second.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(campo(linhas[0], 1, 12), "N00000501000");
    EXPECT_EQ(campo(linhas[1], 1, 12), "N00000502000");
}

TEST(MgvComplementares, Records) {
    TCargaBalInformacaoExtra info;
    info.Observacao = "OBS";
    info.Receita = std::string(900, 'R');
    // The record holds the code in 6 digits, the observation from column 7 and the recipe at
    // column 107, cut to 840: 946 characters in all.
    const std::string txinfo = mgv::registroInformacaoExtra(42, info);
    EXPECT_EQ(txinfo.size(), 946u);
    EXPECT_EQ(campo(txinfo, 1, 9), "000042OBS");
    EXPECT_EQ(campo(txinfo, 107, 840), std::string(840, 'R'));

    TCargaBalTaras tara;
    tara.Codigo = 3;
    tara.Valor = Currency::fromTicks(1500);
    tara.Descricao = "POTE";
    tara.ValorMaximoTara = Currency::fromTicks(25000);
    // The short form holds a 4-digit code, 0.15 as 000150 and a 20-character description. The long
    // form adds N, the tare type and a 6-digit maximum, which stays 000000 while the type is 0.
    EXPECT_EQ(mgv::registroTaraCurto(tara), "0003000150POTE" + std::string(16, ' '));
    EXPECT_EQ(mgv::registroTaraLongo(tara), "N00030000150000000POTE" + std::string(16, ' '));
    tara.TipoTara = 1;
    EXPECT_EQ(mgv::registroTaraLongo(tara), "N00031000150002500POTE" + std::string(16, ' '));

    TCargaBalFornecedor f;
    f.Codigo = 9;
    f.Observacao = "O";
    f.Descricao5 = "FIM";
    // The supplier, TCargaBalFracionador, preservation and extra-field records all start with a
    // 4-digit code and place their texts at fixed columns.
    const std::string forn = mgv::registroFornecedor(f);
    EXPECT_EQ(forn.size(), 384u);
    EXPECT_EQ(campo(forn, 1, 5), "0009O");
    EXPECT_EQ(campo(forn, 329, 56), "FIM" + std::string(53, ' '));

    TCargaBalFracionador fr;
    fr.Codigo = 1;
    fr.Descricao3 = "D3";
    const std::string fracionador = mgv::registroFracionador(fr);
    EXPECT_EQ(fracionador.size(), 272u);
    EXPECT_EQ(campo(fracionador, 217, 56), "D3" + std::string(54, ' '));
    TCargaBalConservacao c;
    c.Codigo = 2;
    c.Descricao1 = "GELADEIRA";
    EXPECT_EQ(campo(mgv::registroConservacao(c), 1, 4), "0002");
    EXPECT_EQ(campo(mgv::registroConservacao(c), 105, 9), "GELADEIRA");

    TCargaBalExtra1 e;
    e.Codigo = 5;
    e.Linha1 = "L1";
    const std::string extra = mgv::registroCampoExtra(e);
    EXPECT_EQ(extra.size(), 384u);
    EXPECT_EQ(campo(extra, 105, 2), "L1");

    TCargaBalItem item = queijo();
    item.Teclado = {7, 2, 123};
    const std::string tecla = mgv::registroTecla(item);
    EXPECT_EQ(tecla.size(), 291u);
    // The 123 comes out cut to 12, and key 7 as 07 before the item code; 0 and the description in
    // 24 follow.
    EXPECT_EQ(campo(tecla, 1, 36), "12207000042"
                                   "0"
                                   "QUEIJO MINAS" +
                                       std::string(12, ' '));
    EXPECT_EQ(campo(tecla, 37, 255), std::string(255, ' '));
    const std::string cabecalho = mgv::registroCabecalhoTeclado(item.Teclado);
    // The header holds OBS, the code in 2 digits and the keyboard's name in full, padded to 105.
    EXPECT_EQ(cabecalho, "OBS12TECLADO 123" + std::string(89, ' '));

    TCargaBalSetor s{4, "PADARIA"};
    EXPECT_EQ(mgv::registroDepartamento(s), "04PADARIA" + std::string(33, ' '));
}

TEST(MgvComplementares, OnceOnlyFilesCompareWholeLinesIgnoringCase) {
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    // Equal code and description that differ only in case count as one department, and the first
    // spelling is kept. Sector 2 with the same text is a new line.
    const std::vector<std::pair<std::int32_t, std::string>> setores = {
        {1, "AÇOUGUE"}, {1, "Açougue"}, {1, "PADARIA"}, {2, "AÇOUGUE"}, {1, "AÇOUGUE"}};
    std::int32_t codigo = 1;
    for (const auto& [sc, sd] : setores) {
        auto& item = carga.Produtos().New();
        item.Codigo = codigo++;
        item.Setor = {sc, sd};
        item.Fornecedor->Codigo = 3;
        // Only the second item gets a different observation, since the counter has already been
        // incremented to 3 at that point.
        item.Fornecedor->Observacao = codigo == 3 ? "OUTRA" : "";
    }
    const auto g = test::gerarCarga(carga);
    const auto deptos = g.linhas("DEPTO.TXT");
    ASSERT_EQ(deptos.size(), 3u);
    EXPECT_EQ(campo(deptos[0], 1, 9), "01A\xC7OUGUE");
    EXPECT_EQ(campo(deptos[1], 1, 9), "01PADARIA");
    EXPECT_EQ(campo(deptos[2], 1, 9), "02A\xC7OUGUE");
    EXPECT_EQ(g.linhas("TXFORN.TXT").size(), 2u); // same code, different observation
    EXPECT_EQ(g.linhas("ITENSMGV.TXT").size(), 5u);
}

TEST(MgvRun, ExtraInformationTareAndKeyboardPerVariant) {
    auto montar = [](TCargaBal& carga) {
        for (int i = 0; i < 10; ++i) {
            auto& item = carga.Produtos().New();
            item.Codigo = 100 + i;
            item.Teclado.Tecla = i + 1;
            item.Teclado.Codigo_Teclado = i < 8 ? 1 : 2;
            item.InformacaoExtra.Receita = i == 0 ? "AB" : "ABC";
            item.Tara.Codigo = 1;
            item.Tara.Valor = Currency::fromTicks(1500);
        }
    };
    TCargaBal mgv6;
    mgv6.SetModelo(M::modToledoMGV6);
    montar(mgv6);
    const auto g6 = test::gerarCarga(mgv6);
    const auto teclas6 = g6.linhas("TXTECLAS.TXT");
    // MGV6 writes one header for each distinct keyboard code, 1 and 2, before the ten key lines.
    ASSERT_EQ(teclas6.size(), 12u);
    EXPECT_EQ(campo(teclas6[0], 1, 16), "OBS01TECLADO 1  ");
    EXPECT_EQ(campo(teclas6[1], 1, 16), "OBS02TECLADO 2  ");
    EXPECT_EQ(campo(teclas6[2], 1, 11), "01101000100");
    EXPECT_EQ(campo(teclas6[11], 1, 11), "02110000109");
    const auto info6 = g6.linhas("TXINFO.TXT");
    ASSERT_EQ(info6.size(), 9u); // "AB" has no record
    EXPECT_EQ(campo(info6[0], 1, 6), "000101");
    // Item 100's two-character recipe gets no record and leaves the item's recipe code at 000000.
    EXPECT_EQ(campo(g6.linhas("ITENSMGV.TXT")[0], 69, 6), "000000");
    EXPECT_EQ(campo(g6.linhas("ITENSMGV.TXT")[1], 69, 6), "000101");
    // The ten items share tare code 1, so they produce one tare line, in the 38-character long
    // form under MGV6 and the 30-character short form under MGV5.
    ASSERT_EQ(g6.linhas("TARA.TXT").size(), 1u);
    EXPECT_EQ(g6.linhas("TARA.TXT")[0].size(), 38u);

    TCargaBal mgv5;
    mgv5.SetModelo(M::modToledoMGV5);
    montar(mgv5);
    const auto g5 = test::gerarCarga(mgv5);
    const auto teclas5 = g5.linhas("TXTECLAS.TXT");
    // MGV5 writes the key lines without headers, and MGV5Ver1 writes no key file at all.
    ASSERT_EQ(teclas5.size(), 10u);
    EXPECT_EQ(campo(teclas5[0], 1, 11), "01101000100");
    EXPECT_EQ(g5.linhas("TARA.TXT")[0].size(), 30u);

    TCargaBal ver1;
    ver1.SetModelo(M::modToledoMGV5Ver1);
    montar(ver1);
    ver1.Produtos()[1].InformacaoExtra.Codigo = 555; // Ver1 keys the record on the item code
    const auto gv = test::gerarCarga(ver1);
    EXPECT_EQ(gv.bytes.count("TXTECLAS.TXT"), 0u);
    EXPECT_EQ(campo(gv.linhas("TXINFO.TXT")[0], 1, 6), "000101");
}

} // namespace
} // namespace mvf
