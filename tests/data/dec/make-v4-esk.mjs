// SEIPD v1 behind SKESK v4 with an encrypted session key (OpenPGP.js 5).
import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const message = await openpgp.createMessage({ text: 'hello, world\n', filename: 'hello.txt', date: new Date(1600000000000) });
const m = await openpgp.encrypt({ message, passwords: ['password'], format: 'binary',
  config: { aeadProtect: false, s2kIterationCountByte: 96, preferredCompressionAlgorithm: 0,
            preferredSymmetricAlgorithm: openpgp.enums.symmetric.aes256 } });
fs.writeFileSync(`${out}/v4-esk-aes256.pgp`, m);
