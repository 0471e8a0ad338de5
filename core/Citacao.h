#pragma once
// A value the user gave, quoted back in a message.  Whatever reached us (a
// file name, a key, an option's value) may hold newlines, terminal escape
// sequences, invalid UTF-8 or a hundred kilobytes: the message must still be
// one short line that cannot move the cursor or change the terminal's colours.
#include <cstddef>
#include <string>
#include <string_view>

// The value between double quotes, on one line:
//   - letters, accents and other printable characters as they are;
//   - control characters (C0, DEL, C1), line and paragraph separators and the
//     bidirectional overrides as escapes (\n, \t, \r, \x1B, \u2028 ...);
//   - a byte that is not part of valid UTF-8 as \xNN;
//   - " and \ escaped, so the end of the quote is never in doubt;
//   - past `maximo` characters the rest is cut, and the length in bytes said:
//     "abc…" (131072 bytes).
std::string CitarValor(std::string_view valor, std::size_t maximo = 60);

// True when the text is valid UTF-8 (shortest forms, no surrogates).
bool EUtf8Valido(std::string_view texto);
