armor {
  label "PGP PUBLIC KEY BLOCK"
  packet old 6 {                        # Public Key Packet
    u8 4                                # version
    u32 1797908034                      # creation time: 2026-12-22 02:53:54 UTC
    u8 1                                # public-key algorithm: RSA Encrypt or Sign(pub 1)
    mpi {                               # RSA n, 2048 bits
      `c10bb898956dc5781c0a01635c20eb7a4064fa640c594528be4a9eb07e424faf`
      `c386a748717e1caf82b4fc01feed73c8cdfc59214f947745635230681b9754ab`
      `74e009315e3b738db632e76bf0c8fc369d7e54cc460122bc2a7cb40e854ea425`
      `4576322b8155558fc4d583a167b937614242b1cfe6d04960b611cda8e2baf650`
      `8ab559c0d5e8b75bacc228982d3f948a4081b4f905541ccde1fd7321a0444de0`
      `37db1ee504a4287156550b9f10b34d5372aa73750e39a5a0ac3edf0d20182438`
      `7a989e5a33e5e426f3d322faa100a31986636dad7bab6f33132d839016fb734b`
      `75d00d04e8696ead329baa026362ad1587b88a0048c3fbfee2169ef1c6fc71cd`
    }
    mpi { `010001` }                    # RSA e, 17 bits
  }
  packet old 13 {                       # User ID Packet
    "Example <example@example.org>"     # user ID
  }
  packet old 2 {                        # Signature Packet
    u8 4                                # version
    u8 0x13                             # signature type: Positive certification of a User ID and Public Key packet(0x13).
    u8 1                                # public-key algorithm: RSA Encrypt or Sign(pub 1)
    u8 10                               # hash algorithm: SHA512(hash 10)
    len16 {                             # hashed subpackets
      sub 33 {                          # issuer fingerprint(sub 33)
        u8 4                            # key version
        `a7b89a8cee3637f2a2edca9ec2f8c23ed1582b06` # fingerprint
      }
      sub 2 {                           # signature creation time(sub 2)
        u32 1797908034                  # 2026-12-22 02:53:54 UTC
      }
      sub 27 {                          # key flags(sub 27)
        `03`
      }
      sub 11 {                          # preferred symmetric algorithms(sub 11)
        `09080702`
      }
      sub 21 {                          # preferred hash algorithms(sub 21)
        `0a09080b02`
      }
      sub 22 {                          # preferred compression algorithms(sub 22)
        `020301`
      }
      sub 30 {                          # features(sub 30)
        `01`
      }
      sub 23 {                          # key server preferences(sub 23)
        `80`
      }
    }
    len16 {                             # unhashed subpackets
      sub 16 {                          # issuer key ID(sub 16)
        `c2f8c23ed1582b06`
      }
    }
    `4b93`                              # hash left 16 bits
    mpi {                               # RSA m^d, 2045 bits
      `1471a864149989fb67d83ea6dfac670a7ab80d3fcbc5804f4890a6202c49361e`
      `7f372cbe7814e83d885ce51c2333fed36cd81b9b81d5149c3bc26829d1cc77f9`
      `2f0ae3e9645b2184af9d054dee8b89b36b0a29160fbd152781396ccb141183c3`
      `509ca182edfb3cbd6c4830c016f3f0afe526b738b04a036f18abde1801929c35`
      `747997309df19a665d053be169fcf89fb988465c7a90b6d5dae054b95ff2cab0`
      `7719c70f3194ac4adb40d98d0565280a4cadcb9acb0ba288df95d167113b5691`
      `69e8dae8efe412cf4dd4e12d7f11c3cf6686dcd4265420a3a72e777f1a70faa5`
      `72aa7611cc40a9b2b9c3764a594ceade6ec4f7a800596ec0811bd1a033ae6d63`
    }
  }
}
