#pragma once
// Positions of 12 to 18 empty cells with their values under perfect play,
// found once by a plain exhaustive search: every kind of result, for
// either player to move. Own[0] and Own[1] as bitboards of flat cells.

#include <cstdint>

enum class TOutcome { PlayerOneWins, Draw, PlayerTwoWins };

struct TSolvedPosition {
    uint64_t Own0;
    uint64_t Own1;
    TOutcome Outcome;
};

inline constexpr TSolvedPosition SolvedPositions[] = {
    {0x52b0bc0a1b606983ULL, 0x8d4942d18498965cULL,
     TOutcome::PlayerOneWins},                                      // 12 empty, player 1 to move
    {0x11c22c1134a3db32ULL, 0xea1d52a24a0024cdULL, TOutcome::Draw}, // 13 empty, player 2 to move
    {0xa0355b8a00566c25ULL, 0x55c8847593801350ULL,
     TOutcome::PlayerTwoWins},                                      // 15 empty, player 2 to move
    {0x1262d5276988e412ULL, 0x610d2ad886761264ULL, TOutcome::Draw}, // 12 empty, player 1 to move
    {0x5c865a5454058529ULL, 0x017925ab034a5846ULL,
     TOutcome::PlayerOneWins}, // 14 empty, player 1 to move
    {0x2e3128cb0494c724ULL, 0xc14e1704c92808cbULL,
     TOutcome::PlayerOneWins}, // 15 empty, player 2 to move
    {0xa221441638d441c9ULL, 0x5d121849452a3412ULL,
     TOutcome::PlayerOneWins}, // 18 empty, player 1 to move
    {0xa0ab8e1114ca81d0ULL, 0x0b5421a2eb210c29ULL,
     TOutcome::PlayerTwoWins}, // 16 empty, player 1 to move
    {0x1421c36488d22734ULL, 0xe3d21c1205298803ULL,
     TOutcome::PlayerTwoWins}, // 17 empty, player 2 to move
    {0x21d14b33922065b4ULL, 0x9c26b4882d9a1043ULL,
     TOutcome::PlayerTwoWins},                                      // 13 empty, player 2 to move
    {0x2d651912143882a6ULL, 0xc280c62da8c13d40ULL, TOutcome::Draw}, // 16 empty, player 1 to move
    {0x8a0d61b14a541344ULL, 0x01a29e4cb580a0aaULL,
     TOutcome::PlayerOneWins}, // 16 empty, player 1 to move
    {0xa2941434274c945bULL, 0x1d69a9c2d8b02304ULL,
     TOutcome::PlayerTwoWins}, // 12 empty, player 1 to move
    {0x15a4ca0b3961184eULL, 0xe84335c4441262b1ULL,
     TOutcome::PlayerOneWins}, // 13 empty, player 2 to move
    {0x5090d2410381e13eULL, 0x824729a4c03612c1ULL,
     TOutcome::PlayerTwoWins}, // 18 empty, player 1 to move
    {0xdd0293d487901280ULL, 0x22990c2b18268952ULL,
     TOutcome::PlayerOneWins},                                      // 17 empty, player 2 to move
    {0x601e52e735812085ULL, 0x90a12d180276dc70ULL, TOutcome::Draw}, // 14 empty, player 1 to move
    {0x4b02128384db20e5ULL, 0xa49d682c2b24001aULL, TOutcome::Draw}, // 17 empty, player 2 to move
    {0x27d9790484e80c09ULL, 0xd82484692b14c2c6ULL,
     TOutcome::PlayerTwoWins},                                      // 14 empty, player 1 to move
    {0xe24125ab2b185818ULL, 0x1d8a425414a1a4e4ULL, TOutcome::Draw}, // 15 empty, player 2 to move
    {0x825454c1247c290cULL, 0x5422292cd182d450ULL, TOutcome::Draw}, // 18 empty, player 1 to move
    {0x6b01788644b6a841ULL, 0x94848739aa495016ULL, TOutcome::Draw}, // 14 empty, player 1 to move
    {0x570451821925449cULL, 0x0842ae1ce4121343ULL,
     TOutcome::PlayerOneWins},                                      // 18 empty, player 1 to move
    {0xd8241234250558b9ULL, 0x23d1e800d020a746ULL, TOutcome::Draw}, // 17 empty, player 2 to move
    {0x4139a04916616da0ULL, 0xbe864032c1869211ULL,
     TOutcome::PlayerTwoWins}, // 16 empty, player 1 to move
    {0x238369c9107b0642ULL, 0xd0701236e98409a1ULL,
     TOutcome::PlayerTwoWins}, // 15 empty, player 2 to move
    {0x58388a1c112d0b85ULL, 0xa40451a1ead25428ULL,
     TOutcome::PlayerOneWins}, // 16 empty, player 1 to move
    {0x80673280e4bde880ULL, 0x6198885e1b42125aULL,
     TOutcome::PlayerTwoWins}, // 14 empty, player 1 to move
    {0x4d3103d44820b21eULL, 0xb24ea42925184521ULL,
     TOutcome::PlayerOneWins}, // 16 empty, player 1 to move
    {0x3a0704301dee481aULL, 0x81885ac5c2113625ULL,
     TOutcome::PlayerOneWins}, // 15 empty, player 2 to move
    {0xb8a01e851c8ec114ULL, 0x401cc178e17118a9ULL,
     TOutcome::PlayerOneWins},                                      // 14 empty, player 1 to move
    {0x851116a0cc17a274ULL, 0x10e4e15521480d8bULL, TOutcome::Draw}, // 15 empty, player 2 to move
    {0xdb84178a22a5184aULL, 0x2429a860d542c7b0ULL,
     TOutcome::PlayerOneWins}, // 13 empty, player 2 to move
    {0x04a24e53b2438195ULL, 0x501431244db4586aULL,
     TOutcome::PlayerOneWins}, // 15 empty, player 2 to move
    {0x8582aa3846701523ULL, 0x6824548339842ad0ULL,
     TOutcome::PlayerTwoWins}, // 17 empty, player 2 to move
    {0x65144423e985251aULL, 0x084a3b5c162ac025ULL,
     TOutcome::PlayerTwoWins},                                      // 15 empty, player 2 to move
    {0x4142a224c4ade935ULL, 0xba244c422b52164aULL, TOutcome::Draw}, // 13 empty, player 2 to move
    {0x827606895318ac14ULL, 0x6989c170a8e30240ULL,
     TOutcome::PlayerOneWins},                                      // 17 empty, player 2 to move
    {0x5586b8c08738a01dULL, 0xa278432a78854c62ULL, TOutcome::Draw}, // 12 empty, player 1 to move
    {0x688d850b5410c721ULL, 0x976252540a05188eULL,
     TOutcome::PlayerTwoWins}, // 16 empty, player 1 to move
    {0x52848936607336a4ULL, 0xad615409168c8943ULL,
     TOutcome::PlayerTwoWins}, // 13 empty, player 2 to move
    {0x0186c15e926156a0ULL, 0x8e7124a165088151ULL,
     TOutcome::PlayerOneWins}, // 17 empty, player 2 to move
    {0x326993180823e19dULL, 0x8c0660e3c19c1e22ULL,
     TOutcome::PlayerTwoWins}, // 13 empty, player 2 to move
    {0x11a0c68d640e3940ULL, 0xea43187219418601ULL,
     TOutcome::PlayerTwoWins},                                      // 18 empty, player 1 to move
    {0x862448bc712814d7ULL, 0x0141b2428ad7eb28ULL, TOutcome::Draw}, // 12 empty, player 1 to move
    {0xb758882426d5c202ULL, 0x48a573c0c92a0c29ULL,
     TOutcome::PlayerOneWins}, // 14 empty, player 1 to move
    {0x48e5a069400e911eULL, 0xa61a0a86a03128e1ULL,
     TOutcome::PlayerTwoWins},                                      // 17 empty, player 2 to move
    {0x6a6586402b1454e8ULL, 0x059250bc44612b17ULL, TOutcome::Draw}, // 14 empty, player 1 to move
    {0x0a5461ac88d654c3ULL, 0x10a31c5077292a3cULL,
     TOutcome::PlayerOneWins}, // 12 empty, player 1 to move
    {0x7194cea043098764ULL, 0x8e03015cb8d0781bULL,
     TOutcome::PlayerOneWins}, // 12 empty, player 1 to move
    {0x14544a504326b415ULL, 0xe10330acb8504988ULL,
     TOutcome::PlayerOneWins}, // 18 empty, player 1 to move
    {0x8a4445294a37c9c4ULL, 0x458abac4b188061bULL,
     TOutcome::PlayerTwoWins},                                      // 12 empty, player 1 to move
    {0x4a5771c1420b800aULL, 0x34888a1eb4844341ULL, TOutcome::Draw}, // 18 empty, player 1 to move
    {0x02960dd9e2205e83ULL, 0x9d2892241d8ba158ULL,
     TOutcome::PlayerTwoWins}, // 12 empty, player 1 to move
    {0x7415582207e0c596ULL, 0x03e2275d98181861ULL,
     TOutcome::PlayerOneWins},                                      // 13 empty, player 2 to move
    {0xd3843c7241a55112ULL, 0x2823438db6502469ULL, TOutcome::Draw}, // 13 empty, player 2 to move
    {0xc64351a385053814ULL, 0x28ac04541aa8c1e9ULL, TOutcome::Draw}, // 16 empty, player 1 to move
    {0xa40aa4d72429c104ULL, 0x003443289bc42c99ULL,
     TOutcome::PlayerTwoWins}, // 18 empty, player 1 to move
    {0x1644ba616112d8c4ULL, 0x61a845861ce42728ULL,
     TOutcome::PlayerTwoWins},                                      // 14 empty, player 1 to move
    {0x768610d01861c362ULL, 0x8969c724c7143400ULL, TOutcome::Draw}, // 16 empty, player 1 to move
};
