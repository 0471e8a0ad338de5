<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ArquivoLog</name>
    <message>
        <source>O caractere “%2” (U+%3, linha %4, coluna %5) não existe no conjunto de caracteres Windows-1252 dos arquivos QRL: o arquivo %1 não foi salvo assim.</source>
        <translation>El carácter «%2» (U+%3, línea %4, columna %5) no existe en el juego de caracteres Windows-1252 de los archivos QRL: el archivo %1 no se guardó así.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: não é um arquivo comum, mas um dispositivo ou um pipe.</source>
        <translation>No se pudo abrir el archivo %1: no es un archivo normal, sino un dispositivo o una tubería.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: tem %2 MB, mais do que os %3 MB que a janela Saída aceita.</source>
        <translation>No se pudo abrir el archivo %1: tiene %2 MB, más que los %3 MB que acepta la ventana Salida.</translation>
    </message>
    <message>
        <source> As linhas lidas antes do erro foram acrescentadas à saída.</source>
        <translation> Las líneas leídas antes del error se añadieron a la salida.</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>: a execução da linha parou.</source>
        <translation>: la reproducción de la línea se detuvo.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a nota ao dispositivo MIDI: </source>
        <translation>No se pudo enviar la nota al dispositivo MIDI: </translation>
    </message>
    <message>
        <source>o módulo MIDI não pôde ser carregado ({1}): as portas MIDI ficam indisponíveis</source>
        <translation>no se pudo cargar el módulo MIDI ({1}): los puertos MIDI no están disponibles</translation>
    </message>
    <message>
        <source>o serviço MIDI não respondeu ({1}): as portas MIDI ficam indisponíveis</source>
        <translation>el servicio MIDI no respondió ({1}): los puertos MIDI no están disponibles</translation>
    </message>
    <message>
        <source>O dispositivo MIDI &quot;{1}&quot; não foi encontrado. Escolha outro em Midi &gt; Configuração.</source>
        <translation>No se encontró el dispositivo MIDI "{1}". Elija otro en MIDI &gt; Configuración.</translation>
    </message>
    <message>
        <source>A saída MIDI não está aberta: a nota não pôde ser enviada. Verifique o dispositivo em Midi &gt; Configuração.</source>
        <translation>La salida MIDI no está abierta: no se pudo enviar la nota. Compruebe el dispositivo en MIDI &gt; Configuración.</translation>
    </message>
    <message>
        <source>Não há saída MIDI neste computador: a nota não pôde ser enviada.</source>
        <translation>No hay salida MIDI en este ordenador: no se pudo enviar la nota.</translation>
    </message>
    <message>
        <source>programa compilado sem RtMidi: as portas MIDI ficam indisponíveis</source>
        <translation>programa compilado sin RtMidi: los puertos MIDI no están disponibles</translation>
    </message>
    <message>
        <source>sem o sequenciador ALSA (/dev/snd/seq): as portas MIDI ficam indisponíveis</source>
        <translation>sin el secuenciador ALSA (/dev/snd/seq): los puertos MIDI no están disponibles</translation>
    </message>
    <message>
        <source>Nenhuma saída MIDI escolhida: a nota não pôde ser enviada. Escolha uma em Midi &gt; Configuração.</source>
        <translation>Ninguna salida MIDI elegida: no se pudo enviar la nota. Elija una en MIDI &gt; Configuración.</translation>
    </message>
</context>
<context>
    <name>Notas</name>
    <message>
        <source>Dó</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Dó♯</source>
        <translation>Do♯</translation>
    </message>
    <message>
        <source>Ré</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Ré♯</source>
        <translation>Re♯</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fá</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fá♯</source>
        <translation>Fa♯</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol♯</source>
        <translation>Sol♯</translation>
    </message>
    <message>
        <source>Lá</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Lá♯</source>
        <translation>La♯</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>TAbaSerie</name>
    <message>
        <source>X não é uma série dodecafônica. Entre as 12 notas, cada uma uma vez, na ordem da série: a matriz, as 48 formas e a ficha da série aparecem aqui.</source>
        <translation>X no es una serie dodecafónica. Introduzca las 12 notas, cada una una vez, en el orden de la serie: la matriz, las 48 formas y la ficha de la serie aparecen aquí.</translation>
    </message>
    <message>
        <source>Entrar na calculadora</source>
        <translation>Introducir en la calculadora</translation>
    </message>
    <message>
        <source>limpar o visor e entrar a forma escolhida como X</source>
        <translation>borrar el visor e introducir la forma elegida como X</translation>
    </message>
    <message>
        <source>a série no mostrador, nota a nota</source>
        <translation>la serie en el reloj, nota a nota</translation>
    </message>
    <message>
        <source>Clique num rótulo para tocar a forma. Em destaque: as formas combinatórias com a série (hexacordes complementares).</source>
        <translation>Haga clic en una etiqueta para tocar la forma. Resaltadas: las formas combinatorias con la serie (hexacordos complementarios).</translation>
    </message>
    <message>
        <source>%1: %2 — clique para tocar</source>
        <translation>%1: %2 — clic para tocar</translation>
    </message>
    <message>
        <source>Nenhuma forma escolhida</source>
        <translation>Ninguna forma elegida</translation>
    </message>
</context>
<context>
    <name>TCred</name>
    <message>
        <source>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.</translation>
    </message>
    <message>
        <source>Versão %1 - %2 %3, Qt %4</source>
        <translation>Versión %1 - %2 %3, Qt %4</translation>
    </message>
    <message>
        <source>Calculadora de conjuntos de classes de alturas, da equipe do Quiral</source>
        <translation>Calculadora de conjuntos de clases de alturas, del equipo de Quiral</translation>
    </message>
    <message>
        <source>Leia-me: %1/README.md</source>
        <translation>Léame: %1/README.md</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TDialogosQt</name>
    <message>
        <source>Pasta</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Salvar como áudio (WAV)</source>
        <translation>Guardar como audio (WAV)</translation>
    </message>
    <message>
        <source>Áudio WAV (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>Analisar partitura</source>
        <translation>Analizar partitura</translation>
    </message>
    <message>
        <source>Partituras (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;Todos os arquivos (*)</source>
        <translation>Partituras (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Exportar JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>Planilha CSV (*.csv)</source>
        <translation>Hoja de cálculo CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salvar antes de fechar?</source>
        <translation>¿Guardar antes de cerrar?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Salvar o arquivo em UTF-8, que guarda todos os caracteres? O Quiral abre os dois; um programa que só conheça Windows-1252 mostraria errado as letras acentuadas.</source>
        <translation>¿Guardar el archivo en UTF-8, que conserva todos los caracteres? Quiral abre los dos; un programa que solo conozca Windows-1252 mostraría mal las letras acentuadas.</translation>
    </message>
    <message>
        <source>Salvar em &amp;UTF-8</source>
        <translation>Guardar en &amp;UTF-8</translation>
    </message>
    <message>
        <source>Arquivos QRL (*.txt)</source>
        <translation>Archivos QRL (*.txt)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Saida</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar &amp;como ...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Salvar linha como á&amp;udio (WAV)</source>
        <translation>Guardar línea como a&amp;udio (WAV)</translation>
    </message>
    <message>
        <source>Linha &amp;1 (X)</source>
        <translation>Línea &amp;1 (X)</translation>
    </message>
    <message>
        <source>Linha &amp;2 (expressão)</source>
        <translation>Línea &amp;2 (expresión)</translation>
    </message>
    <message>
        <source>Linha &amp;3 (Y)</source>
        <translation>Línea &amp;3 (Y)</translation>
    </message>
    <message>
        <source>Analisar &amp;partitura ...</source>
        <translation>Analizar &amp;partitura...</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Fim</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Visor</source>
        <translation>&amp;Visor</translation>
    </message>
    <message>
        <source>&amp;Saida</source>
        <translation>&amp;Salida</translation>
    </message>
    <message>
        <source>&amp;Tudo</source>
        <translation>&amp;Todo</translation>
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
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>Cartão e c&amp;omparação</source>
        <translation>Ficha y c&amp;omparación</translation>
    </message>
    <message>
        <source>C&amp;atálogo</source>
        <translation>C&amp;atálogo</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Automático</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Conteúdo</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>C&amp;réditos</source>
        <translation>C&amp;réditos</translation>
    </message>
    <message>
        <source>MIDI desligado: %1</source>
        <translation>MIDI desactivado: %1</translation>
    </message>
    <message>
        <source>MIDI desligado: nenhum dispositivo de saída (Midi ▸ Configuração)</source>
        <translation>MIDI desactivado: ningún dispositivo de salida (MIDI ▸ Configuración)</translation>
    </message>
    <message>
        <source>abrir arquivo</source>
        <translation>abrir archivo</translation>
    </message>
    <message>
        <source>salvar arquivo</source>
        <translation>guardar archivo</translation>
    </message>
    <message>
        <source>imprimir arquivo</source>
        <translation>imprimir archivo</translation>
    </message>
    <message>
        <source>limpar visor</source>
        <translation>borrar el visor</translation>
    </message>
    <message>
        <source>limpar saída</source>
        <translation>borrar la salida</translation>
    </message>
    <message>
        <source>limpar tudo</source>
        <translation>borrar todo</translation>
    </message>
    <message>
        <source>classe de conjuntos: mostrador, cartão e catálogo (F3)</source>
        <translation>clase de conjuntos: reloj, ficha y catálogo (F3)</translation>
    </message>
    <message>
        <source>ajuda</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>visor</source>
        <translation>visor</translation>
    </message>
    <message>
        <source>tocar primeira linha do visor</source>
        <translation>tocar la primera línea del visor</translation>
    </message>
    <message>
        <source>tocar segunda linha do visor</source>
        <translation>tocar la segunda línea del visor</translation>
    </message>
    <message>
        <source>tocar terceira linha do visor</source>
        <translation>tocar la tercera línea del visor</translation>
    </message>
    <message>
        <source>tecla do piano; no teclado do computador, %1</source>
        <translation>tecla del piano; en el teclado del ordenador, %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Saida [%1]</source>
        <translation>Salida [%1]</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvar como áudio (WAV) ...</source>
        <translation>Guardar como audio (WAV)...</translation>
    </message>
    <message>
        <source>Salvar como áudio</source>
        <translation>Guardar como audio</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Não foi possível começar a impressão em “%1”.</source>
        <translation>No se pudo empezar a imprimir en «%1».</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quiral iniciar.</source>
        <translation>El idioma elegido se aplica a partir de la próxima vez que se inicie Quiral.</translation>
    </message>
    <message>
        <source>A saída tem linhas ou alterações que ainda não foram salvas.</source>
        <translation>La salida tiene líneas o cambios que aún no se han guardado.</translation>
    </message>
    <message>
        <source>expressão</source>
        <translation>expresión</translation>
    </message>
</context>
<context>
    <name>TJSaida</name>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>TJanelaAjuda</name>
    <message>
        <source>Ajuda do Quiral (QRL)</source>
        <translation>Ayuda de Quiral (QRL)</translation>
    </message>
    <message>
        <source>Procurar na ajuda (por exemplo: forma prima)</source>
        <translation>Buscar en la ayuda (por ejemplo: forma prima)</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nenhum tópico contém “%1”.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ningún tema contiene «%1».&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TJanelaClasse</name>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Passo a passo</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>escrever na saída o cálculo da forma prima de X, passo a passo</source>
        <translation>escribir en la salida el cálculo de la forma prima de X, paso a paso</translation>
    </message>
    <message>
        <source>Copiar cartão</source>
        <translation>Copiar ficha</translation>
    </message>
    <message>
        <source>copiar todos os campos do cartão de X como texto</source>
        <translation>copiar todos los campos de la ficha de X como texto</translation>
    </message>
    <message>
        <source>Cartão de X</source>
        <translation>Ficha de X</translation>
    </message>
    <message>
        <source>Comparação de X e Y</source>
        <translation>Comparación de X e Y</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Catálogo</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Cartão de X: %1</source>
        <translation>Ficha de X: %1</translation>
    </message>
    <message>
        <source>Comparação de X (%1) e Y (%2)</source>
        <translation>Comparación de X (%1) e Y (%2)</translation>
    </message>
    <message>
        <source>Nenhum conjunto X: toque notas no piano da calculadora ou clique nos pontos do mostrador.</source>
        <translation>Ningún conjunto X: toque notas en el piano de la calculadora o haga clic en los puntos del reloj.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;small&gt;%1; arco: forma normal de X&lt;/small&gt;</source>
        <translation>&lt;br&gt;&lt;small&gt;%1; arco: forma normal de X&lt;/small&gt;</translation>
    </message>
    <message>
        <source>sem eixos de simetria</source>
        <translation>sin ejes de simetría</translation>
    </message>
    <message>
        <source>1 eixo de simetria inversional</source>
        <translation>1 eje de simetría inversional</translation>
    </message>
    <message>
        <source>%1 eixos de simetria inversional</source>
        <translation>%1 ejes de simetría inversional</translation>
    </message>
</context>
<context>
    <name>TLinhaDoTempo</name>
    <message>
        <source>%1 (%2), %3: de %4 a %5, compasso %6</source>
        <translation>%1 (%2), %3: de %4 a %5, compás %6</translation>
    </message>
</context>
<context>
    <name>TJanelaPartitura</name>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Compasso</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Parte</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases de alturas</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Forma prima</source>
        <translation>Forma prima</translation>
    </message>
    <message>
        <source>Nomes comuns</source>
        <translation>Nombres comunes</translation>
    </message>
    <message>
        <source>Partitura</source>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Nenhuma partitura</source>
        <translation>Ninguna partitura</translation>
    </message>
    <message>
        <source>Acordes (sonoridades verticais)</source>
        <translation>Acordes (sonoridades verticales)</translation>
    </message>
    <message>
        <source>Compassos</source>
        <translation>Compases</translation>
    </message>
    <message>
        <source>Janelas de notas de cada parte</source>
        <translation>Ventanas de notas de cada parte</translation>
    </message>
    <message>
        <source>como cortar a partitura em segmentos</source>
        <translation>cómo cortar la partitura en segmentos</translation>
    </message>
    <message>
        <source> notas</source>
        <translation> notas</translation>
    </message>
    <message>
        <source>notas por janela</source>
        <translation>notas por ventana</translation>
    </message>
    <message>
        <source>&amp;Tocar</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>tocar as notas do segmento escolhido</source>
        <translation>tocar las notas del segmento elegido</translation>
    </message>
    <message>
        <source>Exportar &amp;CSV ...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Exportar &amp;JSON ...</source>
        <translation>Exportar &amp;JSON...</translation>
    </message>
    <message>
        <source>Não foi possível analisar a partitura: %1.</source>
        <translation>No se pudo analizar la partitura: %1.</translation>
    </message>
    <message>
        <source>Analisar partitura</source>
        <translation>Analizar partitura</translation>
    </message>
    <message>
        <source>%1 — %2, %3 partes, %4 compassos, %5 notas; %6 segmentos, %7 classes</source>
        <translation>%1 — %2, %3 partes, %4 compases, %5 notas; %6 segmentos, %7 clases</translation>
    </message>
    <message>
        <source>Partitura [%1]</source>
        <translation>Partitura [%1]</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Exportar JSON</source>
        <translation>Exportar JSON</translation>
    </message>
</context>
<context>
    <name>TMidiConf</name>
    <message>
        <source>Configuração Midi</source>
        <translation>Configuración MIDI</translation>
    </message>
    <message>
        <source>Entrada midi</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Saída midi</source>
        <translation>Salida MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nenhum dispositivo MIDI encontrado</source>
        <translation>No se encontró ningún dispositivo MIDI</translation>
    </message>
</context>
<context>
    <name>TMostrador</name>
    <message>
        <source>mostrador das classes de alturas</source>
        <translation>reloj de clases de alturas</translation>
    </message>
    <message>
        <source>, em X</source>
        <translation>, en X</translation>
    </message>
    <message>
        <source>, fora de X</source>
        <translation>, fuera de X</translation>
    </message>
    <message>
        <source>, em Y</source>
        <translation>, en Y</translation>
    </message>
    <message>
        <source> (em X)</source>
        <translation> (en X)</translation>
    </message>
    <message>
        <source> (em Y)</source>
        <translation> (en Y)</translation>
    </message>
</context>
<context>
    <name>TTabelaCatalogo</name>
    <message>
        <source>mostrar só as classes deste número de notas</source>
        <translation>mostrar solo las clases de este número de notas</translation>
    </message>
    <message>
        <source>Todos os tamanhos</source>
        <translation>Todos los tamaños</translation>
    </message>
    <message>
        <source>1 nota</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notas</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>Procurar: nome (4-Z15), nome comum, vetor (001110) ou notas (0 4 7)</source>
        <translation>Buscar: nombre (4-Z15), nombre común, vector (001110) o notas (0 4 7)</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Forma prima</source>
        <translation>Forma prima</translation>
    </message>
    <message>
        <source>Vetor</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Parceiro Z</source>
        <translation>Correspondiente Z</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Nomes comuns</source>
        <translation>Nombres comunes</translation>
    </message>
    <message>
        <source>duplo clique: carregar a forma prima na calculadora como um novo conjunto</source>
        <translation>doble clic: cargar la forma prima en la calculadora como un conjunto nuevo</translation>
    </message>
    <message>
        <source>Tamanho:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>1 classe</source>
        <translation>1 clase</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 clases</translation>
    </message>
</context>
<context>
    <name>Traducao</name>
    <message>
        <source>Não foi possível gravar a escolha do idioma em “%1”.</source>
        <translation>No se pudo guardar la elección del idioma en «%1».</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>O MIDI não pôde ser iniciado: %1
A calculadora funciona sem MIDI.</source>
        <translation>No se pudo iniciar el MIDI: %1
La calculadora funciona sin MIDI.</translation>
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
        <translation>Uso: quiral [OPCIÓN]...

Calculadora de conjuntos de clases de alturas.  Introduzca las notas en el
piano de la pantalla, en el teclado del ordenador (Z S X D C V G B H N J M) o
en un teclado MIDI; encadene transformaciones, pida análisis y escriba
matrices y listas de subconjuntos en una ventana de salida que se puede
guardar, volver a abrir e imprimir.
La ayuda de cada tecla está en el propio programa (F1).

Opciones:
  -h, --help   muestra esta ayuda
  --version    muestra la versión del programa
Acepta también las opciones comunes de los programas Qt, como -platform y -style.
</translation>
    </message>
    <message>
        <source>Use &apos;quiral --help&apos; para ver as opções.</source>
        <translation>Use 'quiral --help' para ver las opciones.</translation>
    </message>
    <message>
        <source>opção desconhecida &quot;%1&quot;</source>
        <translation>opción desconocida "%1"</translation>
    </message>
    <message>
        <source>argumento inesperado &quot;%1&quot;</source>
        <translation>argumento inesperado "%1"</translation>
    </message>
    <message>
        <source>falta o valor da opção &quot;%1&quot;</source>
        <translation>falta el valor de la opción "%1"</translation>
    </message>
</context>
</TS>
