#!/usr/bin/env python3
"""Fails when a source holds a text a user reads that is not marked for
translation.

Every string literal of the given C++ files is read (comments skipped);
one that sits inside a marking call (tr, translate, QT_TR_NOOP,
QT_TRANSLATE_NOOP, Traduzir, Traduzivel, TextoMidi) is the catalogue's.
Any other that reads as words -- a space between two words, or a letter
outside ASCII -- is taken for text and must be either marked or named in
the allow-list of data: settings keys, object names, style sheets, file
formats, what the log writes (pinned, never translated).

usage: textos_soltos.py RAIZ LISTA_PERMITIDA CARIMBO FONTE...
The allow-list has one entry a line, "path<TAB>literal" as the literal is
written in the source (escapes as written), or "path<TAB>*" for a file
that is all data (a table of names, a build tool); # starts a comment.
"""
import re
import sys

MARCAS = ("tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "Traduzir", "Traduzivel",
          "TextoMidi", "TraduzirPara")


def literais(codigo):
    """(line, literal as written, marked) for every string literal."""
    i, n, linha = 0, len(codigo), 1
    pilha = []  # for each open parenthesis: is it a marking call's?
    ultimo_nome = ""
    while i < n:
        c = codigo[i]
        if c == "\n":
            linha += 1
            i += 1
        elif codigo.startswith("//", i):
            fim = codigo.find("\n", i)
            i = n if fim < 0 else fim
        elif codigo.startswith("/*", i):
            fim = codigo.find("*/", i + 2)
            fim = n if fim < 0 else fim + 2
            linha += codigo.count("\n", i, fim)
            i = fim
        elif c == "#" and codigo[:i].rstrip(" \t").endswith(("\n", "")) and re.match(r"#\s*include", codigo[i:]):
            fim = codigo.find("\n", i)
            i = n if fim < 0 else fim
        elif c == "'":
            m = re.compile(r"'(\\.|[^'\\])*'").match(codigo, i)
            i = m.end() if m else i + 1
        elif c == '"' or (c == "R" and codigo.startswith('R"', i)) or re.compile(r'(u8|u|U|L)R?"').match(codigo, i):
            m = re.compile(r'(u8|u|U|L)?R"([^(\s]*)\(').match(codigo, i)
            if m:
                fim = codigo.find(")" + m.group(2) + '"', m.end())
                fim = n if fim < 0 else fim + len(m.group(2)) + 2
                texto = codigo[m.end():fim - len(m.group(2)) - 2]
            else:
                m = re.compile(r'(u8|u|U|L)?"((\\.|[^"\\\n])*)"').match(codigo, i)
                if not m:
                    i += 1
                    continue
                fim, texto = m.end(), m.group(2)
            yield linha, texto, any(pilha)
            linha += codigo.count("\n", i, fim)
            i = fim
            ultimo_nome = ""
        elif c.isalpha() or c == "_":
            m = re.compile(r"[A-Za-z_][A-Za-z0-9_]*").match(codigo, i)
            ultimo_nome = m.group(0)
            i = m.end()
        elif c == "(":
            pilha.append(ultimo_nome in MARCAS)
            ultimo_nome = ""
            i += 1
        elif c == ")":
            if pilha:
                pilha.pop()
            i += 1
        else:
            if not c.isspace():
                ultimo_nome = ""
            i += 1


def e_texto(literal):
    if not re.search(r"[A-Za-zÀ-ÿ]{2}", literal):
        return False
    sem_escapes = re.sub(r"\\[nt]", " ", literal)
    return bool(re.search(r"[A-Za-zÀ-ÿ]\s+[A-Za-zÀ-ÿ]", sem_escapes) or re.search(r"[^\x00-\x7f]|\\u[0-9A-Fa-f]{4}", literal))


def main():
    raiz, permitida, carimbo, fontes = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    permitidos = set()
    with open(permitida, encoding="utf-8") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if linha and not linha.startswith("#"):
                caminho, _, literal = linha.partition("\t")
                permitidos.add((caminho, literal))
    soltos, usados = [], set()
    for fonte in fontes:
        caminho = fonte[len(raiz) + 1:] if fonte.startswith(raiz + "/") else fonte
        with open(fonte, encoding="utf-8") as f:
            codigo = f.read()
        for linha, literal, marcado in literais(codigo):
            if marcado or not e_texto(literal):
                continue
            if (caminho, "*") in permitidos:
                continue
            if (caminho, literal) in permitidos:
                usados.add((caminho, literal))
                continue
            soltos.append(f"{caminho}:{linha}: \"{literal}\"")
    # An entry no source has any more is said, not refused: a text marked
    # on another branch must not stop the build where the two meet.
    velhos = sorted(p for p in permitidos - usados if p[1] != "*")
    if velhos:
        print(f"{permitida}: entries no source has any more (remove them):", file=sys.stderr)
        print("\n".join(f"  {c}\t{l}" for c, l in velhos), file=sys.stderr)
    if soltos:
        print("Texts a user reads not marked for translation (mark them with Traduzir, Traduzivel, tr() or "
              f"QT_TRANSLATE_NOOP, or name them in {permitida} if they are data):", file=sys.stderr)
        print("\n".join("  " + s for s in soltos), file=sys.stderr)
        sys.exit(1)
    with open(carimbo, "w", encoding="utf-8") as f:
        f.write("ok\n")


if __name__ == "__main__":
    main()
