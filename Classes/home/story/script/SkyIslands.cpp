// The first act: a stolen stone leads from the lord's small island to the throne of the Empire.

#include "Classes/home/story/script/Screenplay.h"

namespace screenplay {
namespace {

/// Where the witch stands in the middle of the hall, her balloon keeps clear of the lord.
constexpr Voice stellaAside{SpeakerCode::GuestLeft};

}  // namespace

// Returns the lines in playing order, built anew on each call. Nothing here changes the game:
// notices such as “100G acquired!” or “joined the party!” only tell the player, so a sum or name
// in the text has to agree with what the game really grants. Speech is broken by hand into at most
// three rows of about thirty characters, while notices stay on a single row.
Script theStolenStone() {
    // Entrant is a place on the stage and not a character: other scripts give the same code to the
    // thief, the mercenary or the summoner. Declaring the voice inside the function ties the name
    // to this scene.
    constexpr Voice swordsman{SpeakerCode::Entrant};
    // The order carries meaning: the maiden explains the bounty before the notice pays it, the
    // swordsman speaks only after the Tojo direction, and the joining notice follows his request
    // to come along.
    return {
        maiden("Welcome home, my lord!\nAnd only slightly singed."),
        lord("One wyvern, dealt with.\nIs there any tea?"),
        maiden("It's brewing. Business first:\nthe town put a bounty\non that wyvern."),
        maiden("You signed it yourself, so\nyou owe yourself money.\nHere you are."),
        notice("100G acquired!"),
        directionLine(Tojo),
        swordsman("My lord! Swordsman of the\nwatch, reporting!\nIt's bad news, sir."),
        swordsman("One of the aerial stones\nhas been stolen from\nthe shrine."),
        swordsman("They're all that keeps this\nisland in the sky. We have\nsunk a yard already."),
        swordsman("The thief fled southwest,\nsir, with a pack of\nmonsters in tow."),
        lord("So much for the tea.\nReady the airship."),
        maiden("I'm coming too. Someone\nhas to count what you\nthrow overboard."),
        swordsman("It was taken on my watch.\nPermission to take it\nback, sir!"),
        notice("“Maiden” and “Swordsman” joined the party!"),
        lord("Everyone I love lives on\nthis rock. It will not fall\nwhile I'm its lord!"),
    };
}

// Takes for granted that the stone has been won back and the thief caught. There are two separate
// arrivals, the thief after Tojo1 and the hunter after Tojo, and the lord's thoughts about the
// Empire fill the gap between them.
Script theThief() {
    constexpr Voice thief{SpeakerCode::Entrant};
    // Both voices hold the same code, so nothing in a line itself tells the hunter from the thief.
    // Only the Tojo direction between them does, and a thief line placed after it would pass for
    // the hunter's.
    constexpr Voice hunter{SpeakerCode::Entrant};
    // The maiden speaks of a gift without naming a sum. The figure stands in the notice alone, so
    // a changed reward needs a new text in that one line.
    return {
        maiden("The stone is back in place,\nand the soup sits level\nin the bowls again."),
        maiden("The townsfolk passed a hat\naround. This is for you,\nwith their thanks."),
        notice("You got 10 Gems!"),
        directionLine(Tojo1),
        thief("Oi! Mind the coat!\nI only just stole it!"),
        thief("So you're the lord, eh?\nThink it's over, now\nyou've nabbed Ralph?"),
        thief("I've got the Empire behind\nme! They'll pluck every\nstone in the sky!"),
        thief("You'll be sorry! You'll...\nOw! All right, all right,\nI'm walking!"),
        lord("The Empire, is it?"),
        lord("They have stones enough to\nfloat ten islands. Why go\ncollecting more?"),
        lord("Whatever they mean to lift,\nit's very large indeed."),
        directionLine(Tojo),
        hunter("Heard you're hunting\nsomething big."),
        lord("Aren't you the fellow who\nshot at me on the way?"),
        hunter("Took you for the thief.\nMissed. Never missed\nbefore. It bothers me."),
        hunter("Empire sank my forest.\nMy bow's yours,\nif you want it."),
        lord("Gladly. So long as you\npoint it the other way."),
        notice("“Hunter” joined the party!"),
        lord("Their fleet is out in the\nThunderclap Sky. Let's go\nand meet the Empire!"),
    };
}

// The second arrival here is the witch, who comes with MajoTojo instead of Tojo. The script ends
// on the Mahojin direction with no speech after it, and afterTheFirstDuel goes on with her still
// in the hall, so the two have to be changed together.
Script theWitch() {
    constexpr Voice mercenary{SpeakerCode::Entrant};
    // Stella changes voice midway. Up to “Too slow.” she uses the shared stella voice, and from
    // then on stellaAside, so a line added to her later speech needs stellaAside as well, or her
    // balloon would not keep clear of the lord. The bigger hat answers the hat passed around in
    // theThief.
    return {
        maiden("The Imperial fleet has\nturned tail, my lord!\nWe drove them off!"),
        maiden("The town sent another gift.\nThey had to find\na bigger hat."),
        notice("You got 10 Gems!"),
        directionLine(Tojo),
        mercenary("So you're the ones who sank\nmy employer. With my\nwages on board."),
        mercenary("No hard feelings. One spear\nfor hire, paid weekly.\nHeroics cost extra."),
        lord("You're hired. We'll run\na tab for the heroics."),
        notice("“Mercenary” joined the party!"),
        directionLine(MajoTojo),
        stella("What a sweet little castle.\nI'm Stella, the Empire's\nwitch. Don't get up."),
        // These two go by without a tap, so they have to be short.
        lord("To arms!"),
        stella("Too slow."),
        stellaAside("Is that how you greet a lady?\nAnd you've upset my cat."),
        stellaAside("I came to see who has been\nbreaking all my ships.\nI expected taller."),
        stellaAside("Come, little lord. Let's see\nyou put one scratch\non my barrier!"),
        directionLine(Mahojin),
    };
}

// Assumes that the lord has lost the duel. There is no MajoTojo at the start, as Stella is already
// present from theWitch. She speaks through stellaAside until MajoTaijo and has no line after it.
Script afterTheFirstDuel() {
    // The maiden's advice prepares theEnvoy, where the Magic Shop and the summoner arrive. It is
    // also here that the Spirit Kingdom and Elvheim are introduced as one place; theEnvoy uses
    // only the first name.
    return {
        stellaAside("Oh dear. Was that all?\nI've had worse from\na hailstorm."),
        stellaAside("Keep your pebble for now,\nlittle lord. I'll be back\nwhen I need it."),
        // Goes by without a tap.
        stellaAside("Come along, kitty."),
        directionLine(MajoTaijo),
        maiden("My lord! Are you hurt?"),
        lord("Only my pride. I threw\neverything we own at her,\nand it all bounced."),
        maiden("Steel is no use against\nthat barrier. We need\nmagic of our own."),
        maiden("And nobody knows magic\nlike the Spirit Kingdom,\nElvheim."),
        maiden("They don't care for visitors,\nbut they care for the\nEmpire even less."),
        maiden("Let's go and ask for help.\nPolitely. Try not to\nthrow anything."),
        lord("Agreed, though I promise\nnothing. To Elvheim!"),
    };
}

// The summoner has the first line and no direction comes before it, so the Entrant place must
// already be filled when this script begins.
Script theEnvoy() {
    constexpr Voice summoner{SpeakerCode::Entrant};
    // Two gains are announced apart, the shop and the new companion, each right after the speech
    // that explains it. A speech moved away from its notice would leave the notice without a
    // cause.
    return {
        summoner("Salutations! I am the envoy\nof the Spirit Kingdom,\nwhich is in your debt."),
        summoner("You wanted magic, so I have\nsummoned you a magic seller.\nShop and all."),
        notice("A Magic Shop has been added to the town!"),
        summoner("The seller was at lunch at\nthe time, so do buy\nsomething."),
        summoner("I am also to come with you.\nThe court was unanimous.\nThey packed my bags."),
        notice("“Summoner” joined the party!"),
        summoner("Now, to be brief, which I am\ntold I never am: the Beast\nKingdom is in revolt."),
        summoner("An Imperial commander has\nstirred up the rebellion,\nto get at their stone."),
        maiden("Set the neighbors fighting,\nthen rob the house.\nHow cheap."),
        maiden("If Lemuria loses its stone,\nboth sides will fall\ntogether, my lord."),
        lord("Then let's get there while\nthere's a there to get to.\nAll aboard!"),
    };
}

// As in theEnvoy, the Entrant speaks first and there are no directions at all.
Script theBeastKingdom() {
    constexpr Voice beastmaster{SpeakerCode::Entrant};
    return {
        beastmaster("HA! There you are!\nThe tiny one with\nthe great big arm!"),
        beastmaster("The Beast Kingdom is one\npack again, thanks to you.\nHere! Shiny things!"),
        notice("You got 20 Gems!"),
        beastmaster("But shiny things don't pay\nfor a home. Where I'm from,\nyou pay that in person."),
        beastmaster("So my ax is yours!\nDon't fuss about a bedroom.\nI like that high shelf."),
        notice("“Beastmaster” joined the party!"),
        maiden("Only the Empire is left.\nThey say its soldiers are\nsteeped in dark magic."),
        maiden("And the Emperor has never\nlost a fight. Be careful,\nmy lord. I mean it."),
        lord("I will. But no more homes\nfall out of this sky.\nDown with the Empire!"),
    };
}

// The places are swapped in this scene: the emperor is the host and takes the Ryoshu code, while
// the player's lord comes in as the Entrant.
Script theEmperor() {
    constexpr Voice emperor{SpeakerCode::Ryoshu};
    // Any further line for the hero in this scene belongs to this voice and not to the shared lord
    // voice.
    constexpr Voice visitingLord{SpeakerCode::Entrant};
    // The emperor speaks of himself as “We”, “Us” and “Our”, with capitals even within a sentence,
    // until “We were... no.” From there on he says “I”, and new lines should keep to the side of
    // that turn they stand on. Stella uses the shared stella voice throughout, between MajoTojo
    // and MajoTaijo.
    return {
        visitingLord("It's over, Emperor Bertram.\nGive back the stones."),
        emperor("We... are defeated.\nWe had not known\nthat We could be."),
        emperor("We yield. The stones are in\nthe vault. Take them, and\nspare Our people."),
        directionLine(MajoTojo),
        stella("They WERE in the vault."),
        emperor("Stella! Our faithful witch!\nHave you come to\nrescue Us?"),
        stella("Rescue you? Oh, Bertram.\nYou were a basket with\na crown on."),
        stella("You gathered the stones\nbeautifully, and now\nI'll take them home."),
        stella("The Dark Lord has waited\nfor them long enough.\nSo has everyone."),
        stella("Don't follow me, little lord.\nYou wouldn't like\nwhat you'd see."),
        directionLine(MajoTaijo),
        emperor("A basket..."),
        visitingLord("The Dark Lord? You had\nbetter start from\nthe beginning."),
        emperor("We were... no. I was only\na captain of the guard,\nwith a loud voice."),
        emperor("Then Stella came, and said\nI was born to rule. It's a\nhard thing to doubt."),
        emperor("Her magic won me the throne.\nAll she asked for was\na few stones."),
        emperor("The true Empress, Sephilia,\nsaw through it at once.\nSo I banished her."),
        emperor("She knows the old histories.\nIf anyone can tell you of\nthis Dark Lord, she can."),
        emperor("I owe her an apology,\nand the rest of the sky\nrather more."),
        emperor("Let me come. I make a poor\nemperor, but I was always\na decent shield."),
        notice("“Emperor” joined the party!"),
        emperor("And one last decree:\nthe Empire's gates are\nopen to you."),
        notice("The Empire's “Town” and “Arena” are unlocked!"),
        emperor("To the Furthermost Sky,\nthen, to find Sephilia.\nI shall rehearse."),
    };
}

// Neither the lord nor the maiden has a line here. Sephilia holds the Ryoshu place as the host,
// and the scene runs without directions.
Script theEmpress() {
    constexpr Voice sephilia{SpeakerCode::Ryoshu};
    // The maid borrows the Maiden code, but she is a different person from the maiden who joins in
    // theStolenStone, and the joining notice calls her “Maid”.
    constexpr Voice maid{SpeakerCode::Maiden};
    // Sephilia takes up what theEmperor left open, first the apology and then the Dark Lord. Her
    // tale runs in order of time, from one land to the war, the stones and those left behind, so a
    // line moved forward would speak of things not yet told.
    return {
        sephilia("Forgive the welcome. I saw\nBertram at your back,\nand feared the worst."),
        sephilia("Yes, Bertram, I heard you.\nYou are forgiven. Please\ndon't say it all again."),
        sephilia("You ask about the Dark Lord.\nFor that, you must first\nlook down."),
        sephilia("Long ago there were no sky\nislands. There was one land,\nand one people."),
        sephilia("They warred until the soil\nturned black, and monsters\ngrew in it like weeds."),
        sephilia("Heaven took pity, and sent\nthe aerial stones to lift\nwhat was still green."),
        sephilia("Those green scraps are our\nislands. What was left, we\ncall the Underworld."),
        sephilia("Our songs say that everyone\nwas lifted. I have read the\nlists. It is not so."),
        sephilia("Those left behind chose\na king. We named him the\nDark Lord, and forgot."),
        sephilia("What he wants with the stones,\nI do not know. But without\nthem, we all fall."),
        sephilia("Go down to Helsgard and\nbring them back. And while\nyou are there, listen."),
        sephilia("I have no army to lend you.\nI have something better.\nI have my maid."),
        maid("At your service, my lord.\nI cook, I mend, and\nI remove stains."),
        maid("Some of the stains\nhave been quite large,\nand armed."),
        notice("“Maid” joined the party!"),
        sephilia("Bring her back safely.\nBring everyone back safely.\nFair winds, my lord."),
    };
}

}  // namespace screenplay
