import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const lit = (text) => openpgp.createMessage({ text, filename: 'hello.txt', date: new Date(1600000000000), format: 'utf8' });
async function mk(name, aead, text, chunk, extra = {}) {
  const config = { aeadProtect: true, preferredAEADAlgorithm: aead, aeadChunkSizeByte: chunk,
    s2kType: openpgp.enums.s2k.argon2, s2kArgon2Params: { passes: 1, parallelism: 1, memoryExponent: 10 },
    preferredSymmetricAlgorithm: openpgp.enums.symmetric.aes128, ...extra };
  const m = await openpgp.encrypt({ message: await lit(text), passwords: ['password'], format: 'binary', config });
  fs.writeFileSync(`${out}/${name}`, m);
  const msg = await openpgp.readMessage({ binaryMessage: m });
  const [sk] = await openpgp.decryptSessionKeys({ message: msg, passwords: ['password'] });
  console.log(name, (sk.algorithm ? openpgp.enums.write(openpgp.enums.symmetric, sk.algorithm) : '?') + ':' + Buffer.from(sk.data).toString('hex').toUpperCase());
}
const E = openpgp.enums.aead;
await mk('v2-eax.pgp', E.eax, 'hello, world\n', 0);
await mk('v2-ocb-chunks.pgp', E.ocb, 'x'.repeat(150) + '\n', 0);
await mk('v2-gcm-aes256.pgp', E.gcm, 'hello, world\n', 4, { preferredSymmetricAlgorithm: openpgp.enums.symmetric.aes256 });
