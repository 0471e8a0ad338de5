#pragma once
// The output log as a calculator writes it: a text that grows at an insertion
// point.  The desktop program plugs in its output window, the terminal program
// and the tests a plain string.
#include <string>

class TSaida {
public:
    virtual ~TSaida() = default;
    // Insert the text at the insertion point (normally the end of the log).
    virtual void Inserir(const std::string& texto) = 0;
    // True when the log has no characters at all.
    virtual bool Vazia() const = 0;
    // Empty the whole log (clear output).  A window that empties its own text
    // before asking the calculator to clear the output may keep this default.
    virtual void Limpar() {}
};

// A log kept in a string; lines end in CR LF, as EscreverLinha writes them.
class TSaidaTexto : public TSaida {
public:
    std::string Texto;
    void Inserir(const std::string& texto) override { Texto += texto; }
    bool Vazia() const override { return Texto.empty(); }
    void Limpar() override { Texto.clear(); }
};

// A log that keeps nothing: lines are dropped and it always counts as empty.
class TSaidaNula : public TSaida {
public:
    void Inserir(const std::string&) override {}
    bool Vazia() const override { return true; }
};
