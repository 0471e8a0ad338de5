#pragma once
// Unicode normalisation of what a user types as a set: the same name may
// arrive precomposed ("í") or as a letter and a combining accent (as macOS
// and some keyboards send it), with a no-break space, full-width digits or a
// typographic dash.  Every front end reads sets through the engine, so all of
// them get this.
//
// Natively the work is done by utf8proc; in the browser by the JavaScript
// engine's own String.prototype.normalize, with the same lumping of spaces
// and dashes done here.
#include <optional>
#include <string>
#include <string_view>

// NFKC, with every kind of space as a plain blank and every hyphen, dash and
// the minus sign as "-".  Nothing when the text is not valid UTF-8.
std::optional<std::string> NormalizarTexto(std::string_view texto);

// How names are compared: the normal form above without accents or other
// marks, case folded, blanks collapsed to one and trimmed.  "Tri\u0301ade
// MAIOR" and "tríade maior" give the same key.  Nothing for invalid UTF-8.
std::optional<std::string> ChaveDeNome(std::string_view texto);
