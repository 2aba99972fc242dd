// Encrypted bodies with partial lengths: OpenPGP.js writes a body of 512
// octets or more in chunks. About 760 octets of plaintext in AEAD chunks of
// 64 under OCB: under 6.3.3 SEIPD v2 behind SKESK v6 with Argon2
// (v2-ocb-partial.pgp), under 5.11.3 tag 20 behind SKESK v5
// (t20-ocb-partial.pgp). Prints the session key.
import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const v6 = 'argon2' in openpgp.enums.s2k;
const name = v6 ? 'v2-ocb-partial.pgp' : 't20-ocb-partial.pgp';
let text = '';
for (let i = 1; text.length < 660; i++) text += `line ${i}\n`;
const config = { aeadProtect: true, preferredAEADAlgorithm: openpgp.enums.aead.ocb, aeadChunkSizeByte: 0,
  preferredSymmetricAlgorithm: openpgp.enums.symmetric.aes128,
  ...(v6 ? { s2kType: openpgp.enums.s2k.argon2, s2kArgon2Params: { passes: 1, parallelism: 1, memoryExponent: 10 } }
         : { s2kIterationCountByte: 96 }) };
const message = await openpgp.createMessage({ text, filename: 'lines.txt', date: new Date(1600000000000), format: 'utf8' });
const m = await openpgp.encrypt({ message, passwords: ['password'], format: 'binary', config });
fs.writeFileSync(`${out}/${name}`, m);
const [sk] = await openpgp.decryptSessionKeys({ message: await openpgp.readMessage({ binaryMessage: m }), passwords: ['password'] });
console.log(name, 'AES128:' + Buffer.from(sk.data).toString('hex').toUpperCase());
