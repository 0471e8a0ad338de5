#pragma once
// What every score the readers accept must satisfy, checked by the fuzz
// targets of both readers: notes inside the score with a length and a MIDI
// pitch, measures in order from 0, and every segmentation giving segments
// whose labels belong to their notes, and a report that is valid JSON
// whatever bytes the names came in.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/Verificar.h"
#include "partitura/Analise.h"
#include "partitura/Relatorio.h"

inline void VerificarLeituraDePartitura(std::string_view bytes) {
    const TLeituraDePartitura l = LerPartitura(bytes);
    if (!l.Valida) {
        Verificar(!l.Causa.empty(), "recusa sem causa");
        return;
    }
    Verificar(l.Causa.empty(), "partitura aceita com causa de erro");
    const TPartitura& p = l.Partitura;
    Verificar(p.Resolucao > 0, "resolução não positiva");
    Verificar(!p.Compassos.empty() && p.Compassos[0] == 0, "o primeiro compasso não começa em 0");
    Verificar(std::is_sorted(p.Compassos.begin(), p.Compassos.end()), "compassos fora de ordem");
    Verificar(p.Fim >= p.Compassos.back(), "o fim vem antes do último compasso");
    for (const auto& n : p.Notas) {
        Verificar(n.Inicio >= 0 && n.Fim > n.Inicio && n.Fim <= p.Fim, "nota fora da partitura ou sem duração");
        Verificar(n.Altura >= 0 && n.Altura <= 127, "altura fora de 0..127");
        Verificar(n.Parte >= 0 && std::size_t(n.Parte) < p.Partes.size(), "nota de uma parte que não existe");
    }
    Verificar(p.CompassosImpressos.empty() || p.CompassosImpressos.size() == p.Compassos.size(),
              "números impressos que não são um por compasso");
    Verificar(p.AvisosContados >= p.Avisos.size(), "avisos contados a menos");
    for (const TSegmentacao s : {TSegmentacao{TModoDeSegmentacao::Acorde, 0}, TSegmentacao{TModoDeSegmentacao::Compasso, 0},
                                 TSegmentacao{TModoDeSegmentacao::Janela, 3},
                                 TSegmentacao{TModoDeSegmentacao::Acorde, 0, TFracaoDeSeminima{0, 1}},
                                 TSegmentacao{TModoDeSegmentacao::Acorde, 0, TFracaoDeSeminima{4, 1}}}) {
        const TAnalise a = AnalisarPartitura(p, s);
        std::size_t total = 0;
        for (const auto& seg : a.Segmentos) {
            Verificar(!seg.Notas.empty() && std::is_sorted(seg.Notas.begin(), seg.Notas.end()) &&
                          std::adjacent_find(seg.Notas.begin(), seg.Notas.end()) == seg.Notas.end(),
                      "notas de um segmento vazias, fora de ordem ou repetidas");
            Verificar(seg.Fim > seg.Inicio, "segmento sem duração");
            Verificar(seg.Compasso >= 1 && std::size_t(seg.Compasso) <= p.Compassos.size(), "compasso inexistente");
            Verificar(seg.Nome == ClasseDe(seg.Conjunto).Nome, "rótulo que não é o da classe das notas");
        }
        for (const auto& r : a.Resumo) total += std::size_t(r.Segmentos);
        Verificar(total == a.Segmentos.size(), "o resumo não conta todos os segmentos");
        Verificar(nlohmann::json::accept(AnaliseEmJson(p, a, "partitura")), "relatório JSON inválido");
        Verificar(!AnaliseEmCsv(p, a).empty(), "CSV sem cabeçalho");
        // Names from the file reach the terminal escaped: no control
        // character but the table's own line ends.
        const std::string texto = AnaliseEmTexto(p, a, "partitura");
        Verificar(std::none_of(texto.begin(), texto.end(),
                               [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F; }),
                  "caractere de controle no relatório em texto");
    }
}
