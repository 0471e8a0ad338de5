#!/usr/bin/env bash
# The desktop program's options, run with no display at all: --help and
# --version answer, a wrong option is refused with status 2 and a message,
# all before the window system is touched (Qt would abort there).
#   tests/ui/opcoes_sem_tela.sh QUIRAL QUIRAL-CLI
set -u
quiral=$1 cli=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Portuguese unless a case asks for another language, and no saved choice
# of the menu "Idioma" (a settings folder of the test's own).
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
QUIRAL_CONFIG_DIR=$(mktemp -d)
export QUIRAL_CONFIG_DIR
trap 'rm -rf "$QUIRAL_CONFIG_DIR"' EXIT
falhas=0
# caso STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...  (patterns for grep -E; "" wants it empty)
caso() {
  local estado=$1 padrao_saida=$2 padrao_erro=$3; shift 3
  local saida erro e
  saida=$("$quiral" "$@" 2>/tmp/opcoes_erro.$$); e=$?
  erro=$(cat /tmp/opcoes_erro.$$); rm -f /tmp/opcoes_erro.$$
  local ok=1
  [ "$e" -eq "$estado" ] || ok=
  if [ -z "$padrao_saida" ]; then [ -z "$saida" ] || ok=; else grep -qE -- "$padrao_saida" <<<"$saida" || ok=; fi
  if [ -z "$padrao_erro" ]; then [ -z "$erro" ] || ok=; else grep -qE -- "$padrao_erro" <<<"$erro" || ok=; fi
  if [ -z "$ok" ]; then
    echo "FALHOU: quiral $* -> estado $e" >&2
    echo "  saída: $saida" >&2
    echo "  erro: $erro" >&2
    falhas=$((falhas + 1))
  fi
}
caso 0 '^Uso: quiral ' '' --help
caso 0 '^Uso: quiral ' '' -h
caso 0 '^quiral \(Quiral\) [0-9]' '' --version
caso 0 'GNU GPL versão 3 ou posterior' '' --version
caso 0 '^quiral \(Quiral\) ' '' -style fusion -reverse --version
caso 2 '' '^quiral: opção desconhecida "--nao-existe"$' --nao-existe
caso 2 '' '^quiral: opção desconhecida "-x"$' -reverse -x
caso 2 '' 'opção desconhecida "--foo"' -platform offscreen --foo
caso 2 '' '^quiral: falta o valor da opção "-style"$' -style
caso 2 '' '^quiral: argumento inesperado "arquivo.txt"$' arquivo.txt
caso 2 '' "Use 'quiral --help'" --foo
# No display and no platform named: one line saying so, not Qt's abort.
caso 2 '' '^quiral: não há tela gráfica .*quiral-cli$'
caso 2 '' '^quiral: não há tela gráfica' -style fusion
[ "$("$quiral" 2>&1 | wc -l)" -eq 1 ] || { echo "FALHOU: quiral sem tela disse mais de uma linha" >&2; falhas=$((falhas + 1)); }

# In the language of the environment, or the one chosen in the menu.
LANG=en_US.UTF-8 caso 0 '^Usage: quiral ' '' --help
LANG=en_US.UTF-8 caso 2 '' '^quiral: unknown option "--foo"$' --foo
LANG=es_ES.UTF-8 caso 2 '' '^quiral: falta el valor de la opción "-style"$' -style
LANG=en_US.UTF-8 caso 2 '' '^quiral: no graphical display \(DISPLAY and WAYLAND_DISPLAY are not set\)'
LANGUAGE=es LANG=en_US.UTF-8 caso 0 '^Uso: quiral \[OPCIÓN\]' '' --help
# LANGUAGE under the C locale too, and the notice of --version in that language.
LANGUAGE=en LANG=C.UTF-8 caso 0 '^Usage: quiral ' '' --help
LANGUAGE=es LANG=C caso 0 '^NO HAY GARANTÍA' '' --version
printf '[General]\nidioma=en\n' > "$QUIRAL_CONFIG_DIR/quiral.conf"
LANG=es_ES.UTF-8 caso 0 '^Usage: quiral ' '' -h
rm -f "$QUIRAL_CONFIG_DIR/quiral.conf"

# Both programs name the same build.
v_quiral=$("$quiral" --version | head -n1); v_cli=$("$cli" --version | head -n1)
if [ "${v_quiral#quiral }" != "${v_cli#quiral-cli }" ]; then
  echo "FALHOU: versões diferentes: \"$v_quiral\" e \"$v_cli\"" >&2
  falhas=$((falhas + 1))
fi
[ $falhas -eq 0 ]
