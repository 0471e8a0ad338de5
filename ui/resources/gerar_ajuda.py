#!/usr/bin/env python3
"""Makes a help page from its source, at build time (cmake/Ajuda.cmake):

    gerar_ajuda.py [--web] QUIRAL-CLI LANGUAGE SOURCE PAGE

SOURCE is the help written in one language (ajuda.modelo.html in
Portuguese, ajuda.modelo.en.html, ajuda.modelo.es.html).  Every <!--cli ARGS-->
gets after it a <pre> block with what quiral-cli prints for ARGS in LANGUAGE,
so the examples are the calculator's own answers (the comment stays, and the
window tests check every example against the calculator as it is now).

With --web the page is the web page's: what only the desktop has (between
<!--mesa--> and <!--/mesa-->) goes, what only the page has (<!--web ...-->)
opens, and the other comments go.
"""
import html
import pathlib
import re
import shlex
import subprocess
import sys


def ajuda_da_pagina(texto):
    texto = re.sub(r"<!--mesa-->.*?<!--/mesa-->", "", texto, flags=re.S)
    texto = re.sub(r"<!--web (.*?)-->", lambda m: m.group(1), texto, flags=re.S)
    return re.sub(r"<!--.*?-->\n?", "", texto, flags=re.S)


def main(args):
    web = bool(args) and args[0] == "--web"
    if web:
        args = args[1:]
    if len(args) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cli, idioma, fonte, destino = args
    try:
        modelo = pathlib.Path(fonte).read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        print(f"{fonte}: the help's source cannot be read: {e}", file=sys.stderr)
        return 1

    def exemplo(m):
        comando = [cli, "--idioma", idioma, *shlex.split(m.group(1))]
        r = subprocess.run(comando, capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(f"{fonte}: the example {m.group(0)} failed: {r.stderr.strip()}")
        return m.group(0) + '<pre class="exemplo">' + html.escape(r.stdout.rstrip("\n"), quote=False) + "</pre>"

    texto = re.sub(r"<!--cli (.*?)-->", exemplo, modelo)
    if web:
        texto = ajuda_da_pagina(texto)
    try:
        pathlib.Path(destino).write_text(texto, encoding="utf-8")
    except OSError as e:
        print(f"{destino}: the help page was not written: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
