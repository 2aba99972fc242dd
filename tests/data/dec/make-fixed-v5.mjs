// Tag 20 under the fixed session key of make-fixed-v6.mjs (OpenPGP.js 5).
import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const E = openpgp.enums.aead;
for (const [name, mode] of [['t20-ocb.pgp', 'ocb'], ['t20-eax.pgp', 'eax']]) {
  const sessionKey = { data: Uint8Array.from({ length: 16 }, (_, i) => i), algorithm: 'aes128', aeadAlgorithm: mode };
  const message = await openpgp.createMessage({ text: 'd'.repeat(100), filename: 'f', date: new Date(1600000000000) });
  const config = { aeadProtect: true, preferredAEADAlgorithm: E[mode], aeadChunkSizeByte: 0 };
  const m = await openpgp.encrypt({ message, sessionKey, format: 'binary', config });
  fs.writeFileSync(`${out}/${name}`, m);
}
