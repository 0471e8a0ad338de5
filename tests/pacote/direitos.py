#!/usr/bin/env python3
"""Checks debian/copyright against the files of the source tree.

Every file whose content carries a rights or licence notice (inside a zip
archive such as a compressed MusicXML score too) must fall, by the last
matching Files: pattern, under a stanza whose License is the one the notice
grants and whose Copyright names the notice's holder.  Then licensecheck's
reading of every text file must agree with the stanza that covers it.

    tests/pacote/direitos.py SOURCE_DIR [debian/copyright]
"""
import fnmatch
import io
import os
import re
import shutil
import subprocess
import sys
import zipfile

# What a notice grants, by the words it uses, as debian/copyright names it.
# The escapes keep this file from matching itself.
LICENCAS = [
    (r"Attribution[- ]ShareAlike 4\.0|CC BY-SA 4\.0|licenses/by-sa/4\.0", "CC-BY-SA-4.0"),
    (r"Attribution[- ]ShareAlike 3\.0|CC BY-SA 3\.0|licenses/by-sa/3\.0", "CC-BY-SA-3.0"),
    (r"Commons Attribution 4\.0|CC BY 4\.0|licenses/by/4\.0", "CC-BY-4.0"),
    (r"Commons Attribution 3\.0|CC BY 3\.0|licenses/by/3\.0", "CC-BY-3.0"),
    (r"\bCC0\b|publicdomain/zero", "CC0-1.0"),
    (r"GNU General Public License|\bGPLv3\+", "GPL-3+"),
    (r"<metadata_license>FSFAP<", "FSFAP"),
]
# Words that say a licence is granted without naming one of the above: such
# a notice fails until the table knows its licence.
CONCESSAO = re.compile(r"licen[cs]ed under|SPDX-License-Identifier|Creative Commons|public domain", re.I)
# A copyright statement: the sign or the word, a year, the holder.
DIREITOS = re.compile(r"(?:Copyright|©|\(C\))\s*(?:©|\(C\))?\s*(?:\d{4}(?:\s*[-–,]\s*\d{4})*),?\s+([^\n<\".]+)")
# Not notices of their own: the licence text (its own copyright is the
# FSF's verbatim-copying permission), the reference itself, and this check
# with the made-up notices of its own test.
FORA = {"LICENSE", "debian/copyright", "tests/pacote/direitos.py", "tests/pacote/direitos_acusa.sh"}


def arquivos(fonte):
    """The files of the source: what git tracks in a checkout of its own, else every file."""
    try:
        topo = subprocess.run(["git", "-C", fonte, "rev-parse", "--show-toplevel"], capture_output=True,
                              text=True, check=True).stdout.strip()
        if os.path.realpath(topo) == os.path.realpath(fonte):
            saida = subprocess.run(["git", "-C", fonte, "ls-files", "-z"], capture_output=True, check=True).stdout
            return [f for f in saida.decode().split("\0") if f and os.path.isfile(os.path.join(fonte, f))]
    except (OSError, subprocess.CalledProcessError):
        pass
    lista = []
    for raiz, pastas, nomes in os.walk(fonte):
        pastas[:] = [p for p in pastas if not p.startswith((".", "build", "obj-"))]
        lista += [os.path.relpath(os.path.join(raiz, n), fonte) for n in nomes]
    return sorted(lista)


def textos(caminho):
    """The texts a file holds: itself, or each member of a zip archive."""
    with open(caminho, "rb") as f:
        dados = f.read()
    if dados.startswith(b"PK\x03\x04"):
        try:
            with zipfile.ZipFile(io.BytesIO(dados)) as z:
                return [(m, z.read(m).decode("utf-8", "replace")) for m in z.namelist() if not m.endswith("/")]
        except zipfile.BadZipFile:
            pass
    return [("", dados.decode("utf-8", "replace"))]


def estrofes(copyright):
    """The Files stanzas of a DEP-5 file: (patterns, holders, licence), in order."""
    lista = []
    for paragrafo in re.split(r"\n\s*\n", open(copyright, encoding="utf-8").read()):
        campos, atual = {}, None
        for linha in paragrafo.splitlines():
            if linha[:1] in (" ", "\t") and atual:
                campos[atual] += "\n" + linha.strip()
            elif ":" in linha:
                atual, valor = linha.split(":", 1)
                campos[atual] = valor.strip()
        if "Files" in campos:
            lista.append((campos["Files"].split(), campos.get("Copyright", ""),
                          campos.get("License", "").splitlines()[0].strip()))
    return lista


def estrofe_de(nome, lista):
    escolhida = None
    for estrofe in lista:
        if any(fnmatch.fnmatchcase(nome, p) for p in estrofe[0]):
            escolhida = estrofe
    return escolhida


def simples(texto):
    return " ".join(re.sub(r"[^\w]+", " ", texto.lower()).split())


def familia(licenca):
    return licenca.rstrip("+")


def main():
    fonte = sys.argv[1]
    copyright = sys.argv[2] if len(sys.argv) > 2 else os.path.join(fonte, "debian", "copyright")
    lista = estrofes(copyright)
    falhas = []
    vistos = 0
    legiveis = []
    for nome in arquivos(fonte):
        if nome in FORA:
            continue
        estrofe = estrofe_de(nome, lista)
        for membro, texto in textos(os.path.join(fonte, nome)):
            onde = nome + (":" + membro if membro else "")
            if not membro and "\0" not in texto[:4096]:
                legiveis.append(nome)
            titulares = {m.group(1).strip(" .;,") for m in DIREITOS.finditer(texto)}
            concedidas = {nome_l for padrao, nome_l in LICENCAS if re.search(padrao, texto)}
            if not titulares and not concedidas and not CONCESSAO.search(texto):
                continue
            vistos += 1
            if estrofe is None:
                falhas.append(f"{onde}: tem um aviso de direitos e nenhuma estrofe o cobre")
                continue
            padroes, detentores, licenca = estrofe
            if not concedidas and CONCESSAO.search(texto):
                falhas.append(f"{onde}: concede uma licença que esta verificação não conhece")
            for c in concedidas - {licenca}:
                falhas.append(f"{onde}: o aviso dá {c}, a estrofe \"{' '.join(padroes)}\" dá {licenca}")
            for t in titulares:
                if not any(simples(d) and simples(d) in simples(t) for d in
                           (re.sub(r"^[\d\s,–-]+", "", linha) for linha in detentores.splitlines())):
                    falhas.append(f"{onde}: o titular \"{t}\" não está no Copyright da estrofe \"{' '.join(padroes)}\"")

    # licensecheck reads the text files on its own rules; whatever licence it
    # recognises must be the covering stanza's (a later version of the same
    # licence being allowed by "or later").
    if not shutil.which("licensecheck"):
        falhas.append("licensecheck não está instalado (apt-get install licensecheck)")
    elif legiveis:
        saida = subprocess.run(["licensecheck", "--shortname-scheme=debian,spdx", "--machine",
                                "--", *legiveis], cwd=fonte, capture_output=True, text=True).stdout
        for linha in saida.splitlines():
            nome, _, achada = linha.partition("\t")
            achada = achada.split("\t")[0]
            if achada in ("UNKNOWN", ""):
                continue
            estrofe = estrofe_de(nome, lista)
            licenca = estrofe[2] if estrofe else "(nenhuma)"
            for parte in re.split(r"\s+(?:and/or|and|or)\s+", achada):
                if familia(parte) != familia(licenca):
                    falhas.append(f"{nome}: licensecheck lê {parte}, debian/copyright dá {licenca}")

    for f in falhas:
        print("FALHOU:", f, file=sys.stderr)
    print(f"{vistos} textos com avisos de direitos, {len(legiveis)} arquivos lidos pelo licensecheck")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
