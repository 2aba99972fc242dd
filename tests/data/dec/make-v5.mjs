import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const lit = (text) => openpgp.createMessage({ text, filename: 'hello.txt', date: new Date(1600000000000), format: 'utf8' });
async function mk(name, aead, text, chunk) {
  const config = { aeadProtect: true, preferredAEADAlgorithm: aead, aeadChunkSizeByte: chunk, s2kIterationCountByte: 96 };
  const m = await openpgp.encrypt({ message: await lit(text), passwords: ['password'], format: 'binary', config });
  fs.writeFileSync(`${out}/${name}`, m);
  const msg = await openpgp.readMessage({ binaryMessage: m });
  const [sk] = await openpgp.decryptSessionKeys({ message: msg, passwords: ['password'] });
  console.log(name, openpgp.enums.write(openpgp.enums.symmetric, sk.algorithm) + ':' + Buffer.from(sk.data).toString('hex').toUpperCase());
}
const E = openpgp.enums.aead;
await mk('t20-ocb.pgp', E.ocb, 'hello, world\n', 12);
await mk('t20-eax-chunks.pgp', E.eax, 'y'.repeat(150) + '\n', 0);
