// Writes beside each text or code file of the built site its brotli (.br)
// and gzip (.gz) forms, once per build, so that a server sends them as they
// are instead of compressing while a browser waits.
//
//   node comprimir.mjs SITE
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

export const compressiveis = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.json', '.webmanifest']);

export const formas = {
  br: (dados) => zlib.brotliCompressSync(dados, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: dados.length },
  }),
  gz: (dados) => zlib.gzipSync(dados, { level: 9 }),
};

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2];
  if (!site) {
    console.error('uso: node comprimir.mjs SITE');
    process.exit(2);
  }
  for (const nome of fs.readdirSync(site)) {
    if (!compressiveis.has(path.extname(nome))) continue;
    const arquivo = path.join(site, nome);
    const info = fs.statSync(arquivo);
    if (!info.isFile()) continue;
    let dados = null;
    for (const [sufixo, comprimir] of Object.entries(formas)) {
      const destino = `${arquivo}.${sufixo}`;
      if (fs.existsSync(destino) && fs.statSync(destino).mtimeMs >= info.mtimeMs) continue;
      dados ??= fs.readFileSync(arquivo);
      // Written whole under another name, then renamed: a server never
      // sends half a file.
      fs.writeFileSync(`${destino}.tmp`, comprimir(dados));
      fs.renameSync(`${destino}.tmp`, destino);
    }
  }
}
