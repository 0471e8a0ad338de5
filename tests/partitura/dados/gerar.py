#!/usr/bin/env python3
# Writes the small binary fixtures of this folder (MIDI files and zips),
# byte by byte, so that each shows one rule.  Run it again after a change.
import struct, zipfile, io, os

def vlq(n):
    b = [n & 0x7F]
    n >>= 7
    while n:
        b.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(b)

def trilha(eventos):
    """eventos: (delta, bytes) in order; an end of track is added."""
    corpo = b''.join(vlq(d) + e for d, e in eventos) + vlq(0) + b'\xFF\x2F\x00'
    return b'MTrk' + struct.pack('>I', len(corpo)) + corpo

def smf(formato, tpq, trilhas):
    return b'MThd' + struct.pack('>IHHH', 6, formato, len(trilhas), tpq) + b''.join(trilhas)

# Time signatures 3/4, 2/4 after two measures, 6/8 after one more; C4 held
# over the bar lines, E4 in the third measure; a drum note on channel 10.
compassos = smf(1, 96, [
    trilha([(0, b'\xFF\x58\x04\x03\x02\x18\x08'),
            (576, b'\xFF\x58\x04\x02\x02\x18\x08'),
            (192, b'\xFF\x58\x04\x06\x03\x18\x08')]),
    trilha([(0, b'\xFF\x03\x06Cordas'),
            (0, b'\x90\x3C\x50'), (0, b'\x99\x24\x64'), (96, b'\x89\x24\x00'),
            (480, b'\x90\x40\x50'), (192, b'\x80\x40\x00'), (96, b'\x80\x3C\x00')]),
])

# Format 0: running status (note-ons and velocity-0 note-offs without their
# status byte), a sysex and a text event between them, the same key struck
# twice before it is released (the earliest open note ends first), a note of
# no length, and a note on channel 2 never released.
estado_corrente = smf(0, 480, [trilha([
    (0, b'\xFF\x03\x05Piano'),
    (0, b'\x90\x3C\x40'), (0, b'\x40\x40'),
    (0, b'\xF0\x03\x7E\x09\xF7'),
    (240, b'\xFF\x01\x03abc'),
    (240, b'\x90\x3C\x00'), (0, b'\x40\x00'),
    (0, b'\x43\x40'), (120, b'\x43\x40'), (120, b'\x80\x43\x00'), (240, b'\x43\x00'),
    (0, b'\x90\x45\x40'), (0, b'\x45\x00'),
    (0, b'\x91\x3E\x40'),
    (960, b'\xFF\x01\x01x'),
])])

# What a program's playback export writes: every note released a tick or
# two early (gate gaps), two tracks, and a pickup of one beat (the 4/4
# restated after it cuts the first measure short).  C4 D4 E4 over G3 A3.
folgas = smf(1, 96, [
    trilha([(0, b'\xFF\x58\x04\x04\x02\x18\x08'), (96, b'\xFF\x58\x04\x04\x02\x18\x08')]),
    trilha([(0, b'\xFF\x03\x05Canto'),
            (0, b'\x90\x3C\x50'), (94, b'\x80\x3C\x00'), (2, b'\x90\x3E\x50'), (94, b'\x80\x3E\x00'),
            (2, b'\x90\x40\x50'), (286, b'\x80\x40\x00')]),
    trilha([(0, b'\x91\x37\x50'), (190, b'\x81\x37\x00'), (2, b'\x91\x39\x50'), (284, b'\x81\x39\x00')]),
])

def mxl(nome, partitura, container=True):
    dados = io.BytesIO()
    with zipfile.ZipFile(dados, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('mimetype', 'application/vnd.recordare.musicxml', compress_type=zipfile.ZIP_STORED)
        if container:
            z.writestr('META-INF/container.xml',
                       '<?xml version="1.0" encoding="UTF-8"?>\n<container><rootfiles>'
                       '<rootfile full-path="%s" media-type="application/vnd.recordare.musicxml+xml"/>'
                       '</rootfiles></container>\n' % nome)
        z.writestr(nome, partitura)
    return dados.getvalue()

aqui = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(aqui, 'anacruse.musicxml'), 'rb') as f:
    anacruse = f.read()
arquivos = {
    'compassos.mid': compassos,
    'estado_corrente.mid': estado_corrente,
    'folgas.mid': folgas,
    # The score in a folder of the zip, found through container.xml.
    'anacruse.mxl': mxl('musica/anacruse.xml', anacruse),
    'sem_container.mxl': mxl('anacruse.xml', anacruse, container=False),
}
for nome, dados in arquivos.items():
    with open(os.path.join(aqui, nome), 'wb') as f:
        f.write(dados)
