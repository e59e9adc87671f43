// The second act: the Underworld's side of the story, and the wish that ends it.

#include "Classes/home/story/script/Screenplay.h"

namespace screenplay {

// Six lines, counted from 0 with the directions included: the guest appears at index 2 and the
// magic circle closes the script at index 5. MajoTojo has to come before the first line of stella,
// because her voice is bound to the Guest place, which that direction fills. Each spoken line is
// stored with its place's code at the end, so the maiden's lines end in “,2” and Stella's in “,4”.
// The commas within the sentences do no harm, as speechOf splits only at the one right before the
// closing digits.
Script stellasVow() {
    return {
        maiden("That's the last of them,\nmy lord. Every stone is\nback where it belongs."),
        maiden("The books balance, the sky\nis safe, and your tea is\nactually hot."),
        directionLine(MajoTojo),
        stella("You've won, and you don't\neven know what you've\ndone. How nice for you."),
        stella("If the Dark Lord can't finish\nhis plan, then I will.\nNo games this time!"),
        directionLine(Mahojin),
    };
}

// The guest speaks at index 0 with no MajoTojo ahead of her, so this scene counts on her being on
// the stage when it begins. The cat has a place of her own here, Otomo99, and that is why chloe is
// declared locally: in other events the same name is bound to Entrant or Guest. The notice about
// the new party member is index 23. MajoTaijo follows at index 26, after the last words of both
// stella and chloe, and only the lord speaks once it has played.
Script afterTheSecondDuel() {
    constexpr Voice chloe{SpeakerCode::Otomo99};
    return {
        stella("No... Not now.\nWe were so close..."),
        lord("Close to what, Stella?\nI was told to listen.\nI'm listening."),
        stella("Now he listens.\nVery well, little lord."),
        stella("Every hundred years, Heaven\nrains fire on the Underworld.\nThey call it cleansing."),
        stella("It keeps the monsters down,\nso that none of them\ntrouble your islands."),
        stella("But people live there too.\nBakers. Grandmothers.\nMy two small sisters."),
        stella("We hide in the caves, and\nthose who come out again\nbuild it all anew."),
        stella("The next fire is due this year,\nand the caves won't hold\nhalf of us."),
        stella("The Dark Lord only wanted\nto lift one city. Just one,\nout of the fire."),
        stella("Yes, you would have fallen.\nI knew that. I tried not\nto learn your names."),
        stella("Now there's nothing left to try.\nYou can't exactly knock on\nHeaven's door and ask."),
        chloe("Actually, you can."),
        stella("...Kitty?\nDid you just speak?"),
        chloe("Ahh, that's better! Three\nyears on four legs is\nmurder on the back."),
        chloe("I'm Chloe, servant of the\nKing of Heaven. Sorry, Stella.\nThe fish was lovely."),
        chloe("He sent me down to see if\nthe Underworld is as wicked\nas everyone says."),
        chloe("And it took in a wet stray,\nand gave her the warm\nside of the bed."),
        chloe("Now, His Majesty never reads\nreports. But he grants a wish\nto anyone who beats him."),
        chloe("Nobody ever has, mind you.\nCare to challenge him,\nmy lord?"),
        lord("I know just what to wish for.\nStella, I could use\na good witch."),
        stella("After all I've done?\nYou'd fight Heaven for people\nyou've never met?"),
        lord("You can introduce us\nafterwards."),
        stella("...You really are taller\nthan I thought.\nAll right. I'm in."),
        notice("“Witch” joined the party!"),
        chloe("Purrfect! I'll run ahead and\nleave the gate unlatched."),
        chloe("Just sail straight up.\nYou can't miss it!"),
        directionLine(MajoTaijo),
        lord("Nobody gets left behind\nthis time. Set a course\nfor Heaven!"),
    };
}

// The hall belongs to the king here, so the shared voices would name the wrong people: lord is
// bound to Ryoshu, which is the king's place, and stella to Guest, which is the Dark Lord's. The
// visiting lord therefore speaks from Party0 and the witch from Party9. Of the 31 lines, index 7
// brings the Dark Lord in and index 26 takes him away, and all that he says lies between the two.
// The king's line at index 13 uses the plain Ryoshu place instead of RyoshuRight, and counts like
// any other. Mahojin4, the way home, is last.
Script theWish() {
    constexpr Voice king{SpeakerCode::RyoshuRight};
    constexpr Voice silentKing{SpeakerCode::Ryoshu};
    constexpr Voice visitingLord{SpeakerCode::Party0};
    constexpr Voice witch{SpeakerCode::Party9};
    constexpr Voice darkLord{SpeakerCode::Guest};
    constexpr Voice chloe{SpeakerCode::Entrant};
    return {
        king("Well, well, well!\nSo this is losing.\nHow very bracing!"),
        king("Ten thousand years, and\nnot once has anyone thrown\ntheir luggage at me."),
        king("Ashtor keeps his word.\nName your wish, mortal.\nGold? A longer life?"),
        visitingLord("Stop cleansing the\nUnderworld. That's all."),
        king("Ah. I was hoping\nyou would say gold."),
        king("Without the fire, monsters\nwill overrun the sky. And\nnothing else lives there."),
        witch("I live there!"),
        directionLine(MajoTojo),
        darkLord("As do ninety thousand\nothers, Ashtor. I can\ngive you their names."),
        witch("My Lord Fauras!\nYou're alive!"),
        king("The Dark Lord, in my hall!\nWho let him in?"),
        darkLord("Your cat did. Hear me:\nhold back your fire, and we\nwill hold the monsters."),
        king("The word of a stone thief.\nWhy should I trust it?"),
        silentKing(""),
        chloe("Because it's all in my report,\nYour Majesty. The one\nunder your teacup."),
        chloe("They've fought those monsters\nevery day since you left\nthem down there."),
        chloe("The monsters grow back in\na week after your fire.\nThe orchards don't."),
        chloe("They're just people, sire.\nThey were only standing on\nthe wrong bit of ground."),
        darkLord("I ask nothing for myself.\nOnly let the children\ngrow old."),
        king("...All those years, and\nI never once looked down."),
        king("I have wronged you, Fauras,\nand no wish can mend it.\nBut I can stop."),
        king("The cleansing is ended,\nnow and forever.\nThe wish is granted!"),
        darkLord("Then I have some caves to\nempty, and apple trees\nto plant."),
        darkLord("Lord of the island: I would\nhave let you fall, and you\ncaught us. Thank you."),
        darkLord("Stella. You have carried\nenough. See your friends\nhome, and then rest."),
        witch("Yes, my lord.\nI'm not crying. It's just\nvery bright up here."),
        directionLine(MajoTaijo),
        witch("Well, kitty.\nI suppose this is goodbye."),
        chloe("Don't be silly. Leave the\nwindow open, and keep\nmy side of the bed."),
        witch("...I'll buy some fish.\nHold on tight, everyone.\nWe're going home!"),
        directionLine(Mahojin4),
    };
}

// Back home, the lord is at the head of the hall again and uses the shared voice. Party0 is now
// the swordsman, although the same code was the lord in theWish, so a line copied from there would
// change its speaker. Stella speaks as the guest, not from Party9, and her six lines come before
// MajoTaijo at index 6, which removes her. After the maiden's two lines, the party speaks in the
// order of its places: index 9 is Party0 and index 15 is Party6. The lord closes at index 16.
Script homecoming() {
    constexpr Voice swordsman{SpeakerCode::Party0};
    constexpr Voice hunter{SpeakerCode::Party1};
    constexpr Voice mercenary{SpeakerCode::Party2};
    constexpr Voice summoner{SpeakerCode::Party3};
    constexpr Voice beastmaster{SpeakerCode::Party4};
    constexpr Voice emperor{SpeakerCode::Party5};
    constexpr Voice maid{SpeakerCode::Party6};
    return {
        stella("Here we are. One sweet little\ncastle, right where\nyou left it."),
        stella("I'm no good at this,\nso don't interrupt."),
        stella("You could have had anything\nin the world, and you spent\nyour wish on us."),
        stella("My sisters will grow up\nthinking the sky is just\nsomething pretty."),
        stella("Thank you, my lord.\nThere. No “little.”\nDon't get used to it."),
        stella("Come down when the apples\nare ripe. I still have\nto introduce you."),
        directionLine(MajoTaijo),
        maiden("I've closed the books on our\njourney. We made a loss on\nnearly everything."),
        maiden("It's the finest page\nI ever wrote."),
        swordsman("All stones present and\ncorrect, sir! It has been\nan honor, sir!"),
        hunter("Glad I missed."),
        mercenary("About that tab for heroics.\nI seem to have lost it.\nDon't tell anyone."),
        summoner("I have prepared a few words.\nVolume one begins...\nNo? Later, then."),
        beastmaster("HA! Best pack I ever\nran with! Somebody\nroast something!"),
        emperor("I have been an emperor\nand I have been a friend.\nI prefer this."),
        maid("Your tea, my lord.\nI have barred the door."),
        lord("Then pour a cup for everyone.\nThank you, my friends.\nWe're home!"),
    };
}

}  // namespace screenplay
