#!/usr/bin/env bash
# direitos.py on a small tree of its own: a score with a rights notice, the
# same inside a zip archive, a file of the team's; first under a copyright
# file that forgets the third-party works, then under one that names them.
#   tests/pacote/direitos_acusa.sh tests/pacote/direitos.py
set -uo pipefail
verificar=$(realpath "$1")
fonte=$(mktemp -d)
trap 'rm -rf "$fonte"' EXIT
falhas=0
falha() { echo "FALHOU: $*" >&2; falhas=$((falhas + 1)); }
mkdir -p "$fonte/dados" "$fonte/debian" "$fonte/zip"
printf '<score><rights>Copyright © 2001 Fulana de Tal. Licensed under CC BY 4.0</rights></score>\n' >"$fonte/dados/a.musicxml"
printf '<score><rights>This work is licensed under a Creative Commons Attribution-ShareAlike 4.0 International License.</rights></score>\n' >"$fonte/zip/b.xml"
(cd "$fonte/zip" && python3 -c 'import zipfile; zipfile.ZipFile("../dados/b.mxl", "w").write("b.xml")')
rm -r "$fonte/zip"
printf '// Copyright (C) 2026 Equipe do Quiral\nint x;\n' >"$fonte/proprio.cpp"
base='Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/

Files: *
Copyright: 2026 Equipe do Quiral
License: GPL-3+
'
printf '%s' "$base" >"$fonte/debian/copyright"
erros=$("$verificar" "$fonte" 2>&1 >/dev/null) && falha "uma cópia sem as estrofes dos terceiros passou"
for esperado in 'dados/a.musicxml: o aviso dá CC-BY-4.0' 'dados/b.mxl:b.xml: o aviso dá CC-BY-SA-4.0' \
                'titular "Fulana de Tal"'; do
  grep -qF "$esperado" <<<"$erros" || falha "não acusou \"$esperado\": $erros"
done
grep -q 'proprio.cpp' <<<"$erros" && falha "acusou o arquivo da equipe: $erros"
printf '%s\nFiles: dados/a.musicxml\nCopyright: 2001 Fulana de Tal\nLicense: CC-BY-4.0\n\nFiles: dados/b.mxl\nCopyright: Fulano\nLicense: CC-BY-SA-4.0\n' \
  "$base" >"$fonte/debian/copyright"
"$verificar" "$fonte" >/dev/null || falha "as estrofes certas não bastaram"
[ $falhas -eq 0 ]
