#!/usr/bin/env python3
"""Builds ajuda.html from ajuda.modelo.html: every <!--cli ARGS--> becomes a
<pre> block with what quiral-cli prints for ARGS, so the examples of the help
are the calculator's own answers.  Run it again whenever the calculator
changes or the template is edited (the window tests fail until then):

    ui/resources/gerar_ajuda.py build/cli/quiral-cli

The web page's build derives its own help from ajuda.html:

    ui/resources/gerar_ajuda.py --web ajuda.html site/ajuda.html

drops what only the desktop has (between <!--mesa--> and <!--/mesa-->),
opens what only the page has (<!--web ...-->) and drops the other comments.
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


if len(sys.argv) == 4 and sys.argv[1] == "--web":
    pagina = ajuda_da_pagina(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
    pathlib.Path(sys.argv[3]).write_text(pagina, encoding="utf-8")
    sys.exit(0)

aqui = pathlib.Path(__file__).resolve().parent
cli = sys.argv[1] if len(sys.argv) > 1 else str(aqui.parents[1] / "build" / "cli" / "quiral-cli")
modelo = (aqui / "ajuda.modelo.html").read_text(encoding="utf-8")


def exemplo(m):
    args = shlex.split(m.group(1))
    saida = subprocess.run([cli, *args], check=True, capture_output=True, text=True).stdout
    # The comment stays, so the window tests can check every example against
    # the calculator as it is now.
    return m.group(0) + '<pre class="exemplo">' + html.escape(saida.rstrip("\n"), quote=False) + "</pre>"


texto = re.sub(r"<!--cli (.*?)-->", exemplo, modelo)
(aqui / "ajuda.html").write_text(texto, encoding="utf-8")
print("ajuda.html:", texto.count('<pre class="exemplo">'), "exemplos")
