<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ArquivoLog</name>
    <message>
        <source>O caractere “%2” (U+%3, linha %4, coluna %5) não existe no conjunto de caracteres Windows-1252 dos arquivos QRL: o arquivo %1 não foi salvo assim.</source>
        <translation>The character “%2” (U+%3, line %4, column %5) does not exist in the Windows-1252 character set of QRL files: the file %1 was not saved that way.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: não é um arquivo comum, mas um dispositivo ou um pipe.</source>
        <translation>Could not open the file %1: it is not a regular file but a device or a pipe.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: tem %2 MB, mais do que os %3 MB que a janela Saída aceita.</source>
        <translation>Could not open the file %1: it has %2 MB, more than the %3 MB the Output window accepts.</translation>
    </message>
    <message>
        <source> As linhas lidas antes do erro foram acrescentadas à saída.</source>
        <translation> The lines read before the error were added to the output.</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>: a execução da linha parou.</source>
        <translation>: playing the line stopped.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a nota ao dispositivo MIDI: </source>
        <translation>Could not send the note to the MIDI device: </translation>
    </message>
    <message>
        <source>o módulo MIDI não pôde ser carregado ({1}): as portas MIDI ficam indisponíveis</source>
        <translation>the MIDI module could not be loaded ({1}): the MIDI ports are unavailable</translation>
    </message>
    <message>
        <source>o serviço MIDI não respondeu ({1}): as portas MIDI ficam indisponíveis</source>
        <translation>the MIDI service did not answer ({1}): the MIDI ports are unavailable</translation>
    </message>
    <message>
        <source>O dispositivo MIDI &quot;{1}&quot; não foi encontrado. Escolha outro em Midi &gt; Configuração.</source>
        <translation>The MIDI device "{1}" was not found. Choose another in MIDI &gt; Settings.</translation>
    </message>
    <message>
        <source>A saída MIDI não está aberta: a nota não pôde ser enviada. Verifique o dispositivo em Midi &gt; Configuração.</source>
        <translation>The MIDI output is not open: the note could not be sent. Check the device in MIDI &gt; Settings.</translation>
    </message>
    <message>
        <source>Não há saída MIDI neste computador: a nota não pôde ser enviada.</source>
        <translation>There is no MIDI output on this computer: the note could not be sent.</translation>
    </message>
    <message>
        <source>programa compilado sem RtMidi: as portas MIDI ficam indisponíveis</source>
        <translation>program built without RtMidi: the MIDI ports are unavailable</translation>
    </message>
    <message>
        <source>sem o sequenciador ALSA (/dev/snd/seq): as portas MIDI ficam indisponíveis</source>
        <translation>no ALSA sequencer (/dev/snd/seq): the MIDI ports are unavailable</translation>
    </message>
    <message>
        <source>Nenhuma saída MIDI escolhida: a nota não pôde ser enviada. Escolha uma em Midi &gt; Configuração.</source>
        <translation>No MIDI output chosen: the note could not be sent. Choose one in MIDI &gt; Settings.</translation>
    </message>
</context>
<context>
    <name>Notas</name>
    <message>
        <source>Dó</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Dó♯</source>
        <translation>C♯</translation>
    </message>
    <message>
        <source>Ré</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Ré♯</source>
        <translation>D♯</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Fá</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fá♯</source>
        <translation>F♯</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Sol♯</source>
        <translation>G♯</translation>
    </message>
    <message>
        <source>Lá</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Lá♯</source>
        <translation>A♯</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>TAbaSerie</name>
    <message>
        <source>X não é uma série dodecafônica. Entre as 12 notas, cada uma uma vez, na ordem da série: a matriz, as 48 formas e a ficha da série aparecem aqui.</source>
        <translation>X is not a twelve-tone row. Enter the 12 notes, each once, in the order of the row: the matrix, the 48 forms and the row's card appear here.</translation>
    </message>
    <message>
        <source>Entrar na calculadora</source>
        <translation>Enter in the calculator</translation>
    </message>
    <message>
        <source>limpar o visor e entrar a forma escolhida como X</source>
        <translation>clear the display and enter the chosen form as X</translation>
    </message>
    <message>
        <source>a série no mostrador, nota a nota</source>
        <translation>the row on the clock face, note by note</translation>
    </message>
    <message>
        <source>Clique num rótulo para tocar a forma. Em destaque: as formas combinatórias com a série (hexacordes complementares).</source>
        <translation>Click a label to play the form. Highlighted: the forms combinatorial with the row (complementary hexachords).</translation>
    </message>
    <message>
        <source>%1: %2 — clique para tocar</source>
        <translation>%1: %2 — click to play</translation>
    </message>
    <message>
        <source>Nenhuma forma escolhida</source>
        <translation>No form chosen</translation>
    </message>
</context>
<context>
    <name>TCred</name>
    <message>
        <source>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</translation>
    </message>
    <message>
        <source>Versão %1 - %2 %3, Qt %4</source>
        <translation>Version %1 - %2 %3, Qt %4</translation>
    </message>
    <message>
        <source>Calculadora de conjuntos de classes de alturas, da equipe do Quiral</source>
        <translation>Pitch-class set calculator, by the Quiral team</translation>
    </message>
    <message>
        <source>Leia-me: %1/README.md</source>
        <translation>Read me: %1/README.md</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDialogosQt</name>
    <message>
        <source>Pasta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Salvar como áudio (WAV)</source>
        <translation>Save as Audio (WAV)</translation>
    </message>
    <message>
        <source>Áudio WAV (*.wav)</source>
        <translation>WAV audio (*.wav)</translation>
    </message>
    <message>
        <source>Analisar partitura</source>
        <translation>Analyze Score</translation>
    </message>
    <message>
        <source>Partituras (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;Todos os arquivos (*)</source>
        <translation>Scores (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;All files (*)</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Exportar JSON</source>
        <translation>Export JSON</translation>
    </message>
    <message>
        <source>Planilha CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salvar antes de fechar?</source>
        <translation>Save before closing?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salvar o arquivo em UTF-8, que guarda todos os caracteres? O Quiral abre os dois; um programa que só conheça Windows-1252 mostraria errado as letras acentuadas.</source>
        <translation>Save the file in UTF-8, which keeps every character? Quiral opens both; a program that only knows Windows-1252 would show accented letters wrongly.</translation>
    </message>
    <message>
        <source>Salvar em &amp;UTF-8</source>
        <translation>Save in &amp;UTF-8</translation>
    </message>
    <message>
        <source>Arquivos QRL (*.txt)</source>
        <translation>QRL files (*.txt)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Saida</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar &amp;como ...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Salvar linha como á&amp;udio (WAV)</source>
        <translation>Save Line as A&amp;udio (WAV)</translation>
    </message>
    <message>
        <source>Linha &amp;1 (X)</source>
        <translation>Line &amp;1 (X)</translation>
    </message>
    <message>
        <source>Linha &amp;2 (expressão)</source>
        <translation>Line &amp;2 (expression)</translation>
    </message>
    <message>
        <source>Linha &amp;3 (Y)</source>
        <translation>Line &amp;3 (Y)</translation>
    </message>
    <message>
        <source>Analisar &amp;partitura ...</source>
        <translation>Analyze S&amp;core...</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Fim</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Visor</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>&amp;Saida</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>&amp;Tudo</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>&amp;Midi</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>O&amp;n</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>&amp;Configuração</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>Cl&amp;ass</translation>
    </message>
    <message>
        <source>Cartão e c&amp;omparação</source>
        <translation>Card and C&amp;omparison</translation>
    </message>
    <message>
        <source>C&amp;atálogo</source>
        <translation>C&amp;atalogue</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Automático</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Conteúdo</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>C&amp;réditos</source>
        <translation>C&amp;redits</translation>
    </message>
    <message>
        <source>MIDI desligado: %1</source>
        <translation>MIDI off: %1</translation>
    </message>
    <message>
        <source>MIDI desligado: nenhum dispositivo de saída (Midi ▸ Configuração)</source>
        <translation>MIDI off: no output device (MIDI ▸ Settings)</translation>
    </message>
    <message>
        <source>abrir arquivo</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>salvar arquivo</source>
        <translation>save file</translation>
    </message>
    <message>
        <source>imprimir arquivo</source>
        <translation>print file</translation>
    </message>
    <message>
        <source>limpar visor</source>
        <translation>clear the display</translation>
    </message>
    <message>
        <source>limpar saída</source>
        <translation>clear the output</translation>
    </message>
    <message>
        <source>limpar tudo</source>
        <translation>clear everything</translation>
    </message>
    <message>
        <source>classe de conjuntos: mostrador, cartão e catálogo (F3)</source>
        <translation>set class: clock face, card and catalogue (F3)</translation>
    </message>
    <message>
        <source>ajuda</source>
        <translation>help</translation>
    </message>
    <message>
        <source>visor</source>
        <translation>display</translation>
    </message>
    <message>
        <source>tocar primeira linha do visor</source>
        <translation>play the display's first line</translation>
    </message>
    <message>
        <source>tocar segunda linha do visor</source>
        <translation>play the display's second line</translation>
    </message>
    <message>
        <source>tocar terceira linha do visor</source>
        <translation>play the display's third line</translation>
    </message>
    <message>
        <source>tecla do piano; no teclado do computador, %1</source>
        <translation>piano key; on the computer keyboard, %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Saida [%1]</source>
        <translation>Output [%1]</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar como áudio (WAV) ...</source>
        <translation>Save as Audio (WAV)...</translation>
    </message>
    <message>
        <source>Salvar como áudio</source>
        <translation>Save as Audio</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Não foi possível começar a impressão em “%1”.</source>
        <translation>Could not start printing on “%1”.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quiral iniciar.</source>
        <translation>The chosen language takes effect the next time Quiral starts.</translation>
    </message>
    <message>
        <source>A saída tem linhas ou alterações que ainda não foram salvas.</source>
        <translation>The output has lines or changes that have not been saved yet.</translation>
    </message>
    <message>
        <source>expressão</source>
        <translation>expression</translation>
    </message>
</context>
<context>
    <name>TJSaida</name>
    <message>
        <source>Saída</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>TJanelaAjuda</name>
    <message>
        <source>Ajuda do Quiral (QRL)</source>
        <translation>Quiral (QRL) Help</translation>
    </message>
    <message>
        <source>Procurar na ajuda (por exemplo: forma prima)</source>
        <translation>Search the help (for example: prime form)</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nenhum tópico contém “%1”.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No topic contains “%1”.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TJanelaClasse</name>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Passo a passo</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>escrever na saída o cálculo da forma prima de X, passo a passo</source>
        <translation>write the calculation of X's prime form to the output, step by step</translation>
    </message>
    <message>
        <source>Copiar cartão</source>
        <translation>Copy card</translation>
    </message>
    <message>
        <source>copiar todos os campos do cartão de X como texto</source>
        <translation>copy every field of X's card as text</translation>
    </message>
    <message>
        <source>Cartão de X</source>
        <translation>Card of X</translation>
    </message>
    <message>
        <source>Comparação de X e Y</source>
        <translation>Comparison of X and Y</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Catálogo</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Cartão de X: %1</source>
        <translation>Card of X: %1</translation>
    </message>
    <message>
        <source>Comparação de X (%1) e Y (%2)</source>
        <translation>Comparison of X (%1) and Y (%2)</translation>
    </message>
    <message>
        <source>Nenhum conjunto X: toque notas no piano da calculadora ou clique nos pontos do mostrador.</source>
        <translation>No set X: play notes on the calculator's piano or click the points of the clock face.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;small&gt;%1; arco: forma normal de X&lt;/small&gt;</source>
        <translation>&lt;br&gt;&lt;small&gt;%1; arc: normal form of X&lt;/small&gt;</translation>
    </message>
    <message>
        <source>sem eixos de simetria</source>
        <translation>no axes of symmetry</translation>
    </message>
    <message>
        <source>1 eixo de simetria inversional</source>
        <translation>1 axis of inversional symmetry</translation>
    </message>
    <message>
        <source>%1 eixos de simetria inversional</source>
        <translation>%1 axes of inversional symmetry</translation>
    </message>
</context>
<context>
    <name>TLinhaDoTempo</name>
    <message>
        <source>%1 (%2), %3: de %4 a %5, compasso %6</source>
        <translation>%1 (%2), %3: from %4 to %5, measure %6</translation>
    </message>
</context>
<context>
    <name>TJanelaPartitura</name>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Compasso</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Parte</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Pitch classes</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Set class</translation>
    </message>
    <message>
        <source>Forma prima</source>
        <translation>Prime form</translation>
    </message>
    <message>
        <source>Nomes comuns</source>
        <translation>Common names</translation>
    </message>
    <message>
        <source>Partitura</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Nenhuma partitura</source>
        <translation>No score</translation>
    </message>
    <message>
        <source>Acordes (sonoridades verticais)</source>
        <translation>Chords (vertical sonorities)</translation>
    </message>
    <message>
        <source>Compassos</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>Janelas de notas de cada parte</source>
        <translation>Windows of notes in each part</translation>
    </message>
    <message>
        <source>como cortar a partitura em segmentos</source>
        <translation>how to cut the score into segments</translation>
    </message>
    <message>
        <source> notas</source>
        <translation> notes</translation>
    </message>
    <message>
        <source>notas por janela</source>
        <translation>notes per window</translation>
    </message>
    <message>
        <source>&amp;Tocar</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>tocar as notas do segmento escolhido</source>
        <translation>play the notes of the chosen segment</translation>
    </message>
    <message>
        <source>Exportar &amp;CSV ...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>Exportar &amp;JSON ...</source>
        <translation>Export &amp;JSON...</translation>
    </message>
    <message>
        <source>Não foi possível analisar a partitura: %1.</source>
        <translation>Could not analyze the score: %1.</translation>
    </message>
    <message>
        <source>Analisar partitura</source>
        <translation>Analyze Score</translation>
    </message>
    <message>
        <source>%1 — %2, %3 partes, %4 compassos, %5 notas; %6 segmentos, %7 classes</source>
        <translation>%1 — %2, %3 parts, %4 measures, %5 notes; %6 segments, %7 set classes</translation>
    </message>
    <message>
        <source>Partitura [%1]</source>
        <translation>Score [%1]</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Exportar JSON</source>
        <translation>Export JSON</translation>
    </message>
</context>
<context>
    <name>TMidiConf</name>
    <message>
        <source>Configuração Midi</source>
        <translation>MIDI Settings</translation>
    </message>
    <message>
        <source>Entrada midi</source>
        <translation>MIDI input</translation>
    </message>
    <message>
        <source>Saída midi</source>
        <translation>MIDI output</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nenhum dispositivo MIDI encontrado</source>
        <translation>No MIDI device found</translation>
    </message>
</context>
<context>
    <name>TMostrador</name>
    <message>
        <source>mostrador das classes de alturas</source>
        <translation>pitch-class clock face</translation>
    </message>
    <message>
        <source>, em X</source>
        <translation>, in X</translation>
    </message>
    <message>
        <source>, fora de X</source>
        <translation>, not in X</translation>
    </message>
    <message>
        <source>, em Y</source>
        <translation>, in Y</translation>
    </message>
    <message>
        <source> (em X)</source>
        <translation> (in X)</translation>
    </message>
    <message>
        <source> (em Y)</source>
        <translation> (in Y)</translation>
    </message>
</context>
<context>
    <name>TTabelaCatalogo</name>
    <message>
        <source>mostrar só as classes deste número de notas</source>
        <translation>show only the classes of this number of notes</translation>
    </message>
    <message>
        <source>Todos os tamanhos</source>
        <translation>All sizes</translation>
    </message>
    <message>
        <source>1 nota</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 notas</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>Procurar: nome (4-Z15), nome comum, vetor (001110) ou notas (0 4 7)</source>
        <translation>Search: name (4-Z15), common name, vector (001110) or notes (0 4 7)</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Forma prima</source>
        <translation>Prime form</translation>
    </message>
    <message>
        <source>Vetor</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Parceiro Z</source>
        <translation>Z-correspondent</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Nomes comuns</source>
        <translation>Common names</translation>
    </message>
    <message>
        <source>duplo clique: carregar a forma prima na calculadora como um novo conjunto</source>
        <translation>double-click: load the prime form into the calculator as a new set</translation>
    </message>
    <message>
        <source>Tamanho:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>1 classe</source>
        <translation>1 class</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 classes</translation>
    </message>
</context>
<context>
    <name>Traducao</name>
    <message>
        <source>Não foi possível gravar a escolha do idioma em “%1”.</source>
        <translation>Could not write the choice of language to “%1”.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>O MIDI não pôde ser iniciado: %1
A calculadora funciona sem MIDI.</source>
        <translation>MIDI could not be started: %1
The calculator works without MIDI.</translation>
    </message>
    <message>
        <source>Uso: quiral [OPÇÃO]...

Calculadora de conjuntos de classes de alturas.  Introduza as notas no piano
da tela, no teclado do computador (Z S X D C V G B H N J M) ou num teclado
MIDI; encadeie transformações, peça análises e escreva matrizes e listas de
subconjuntos numa janela de saída que pode ser gravada, reaberta e impressa.
A ajuda de cada tecla está no próprio programa (F1).

Opções:
  -h, --help   mostra esta ajuda
  --version    mostra a versão do programa
Aceita também as opções comuns dos programas Qt, como -platform e -style.
</source>
        <translation>Usage: quiral [OPTION]...

Pitch-class set calculator.  Enter the notes on the on-screen piano, on the
computer keyboard (Z S X D C V G B H N J M) or on a MIDI keyboard; chain
transformations, ask for analyses and write matrices and subset listings
into an output window that can be saved, reopened and printed.
The help for each key is in the program itself (F1).

Options:
  -h, --help   show this help
  --version    show the program's version
The usual options of Qt programs, such as -platform and -style, are accepted too.
</translation>
    </message>
    <message>
        <source>Use &apos;quiral --help&apos; para ver as opções.</source>
        <translation>Use 'quiral --help' to see the options.</translation>
    </message>
    <message>
        <source>opção desconhecida &quot;%1&quot;</source>
        <translation>unknown option "%1"</translation>
    </message>
    <message>
        <source>argumento inesperado &quot;%1&quot;</source>
        <translation>unexpected argument "%1"</translation>
    </message>
    <message>
        <source>falta o valor da opção &quot;%1&quot;</source>
        <translation>missing value for the option "%1"</translation>
    </message>
</context>
</TS>
