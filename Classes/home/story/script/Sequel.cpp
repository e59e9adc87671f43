// After the ending: Heaven's tournament, and the world that its prize opens.

#include "Classes/home/story/script/Screenplay.h"

namespace screenplay {
namespace {

// Shared by the last two scripts only. In theInvitation the same place belongs to Chloe.
constexpr Voice traveller{SpeakerCode::Entrant};
// The same place as the shared voice stella, so the two cannot both speak in one event without
// sharing a balloon.
constexpr Voice goddess{SpeakerCode::Guest};

}  // namespace

// Chloe speaks from the Entrant place, as the one who came in by herself, because Guest is needed
// for Stella. MajoTojo at index 2 brings Stella in before her first line, and Mahojin2 at index 6
// ends the scene with the way to Heaven.
Script theInvitation() {
    constexpr Voice chloe{SpeakerCode::Entrant};
    return {
        chloe("Message from Heaven!\nYour door was barred,\nso I used the window."),
        chloe("His Majesty invites you up\nat once. He's had an idea.\nWe're all very worried."),
        directionLine(MajoTojo),
        stella("I'm told I'm the transport.\nHello again, my lord.\nMiss me?"),
        lord("I did. And I got through\nnearly half a cup, too.\nLet's go."),
        chloe("Paws inside the circle,\neveryone!"),
        directionLine(Mahojin2),
    };
}

// The king heads this hall, so the shared voice lord is not used: its code would give his place
// the words. Chloe takes Guest this time. The script has no directions, only 14 spoken lines and
// notices. The notices at index 7 and 12 are mere text, since a script returns strings and changes
// no game state; wording them differently unlocks nothing and adds nobody to the party.
Script theTournament() {
    constexpr Voice king{SpeakerCode::RyoshuRight};
    constexpr Voice chloe{SpeakerCode::Guest};
    return {
        king("There he is! The man who\nknocked me off my throne!\nCome in, come in!"),
        king("I have thought of nothing\nbut our battle. I had\nforgotten about fun."),
        king("And with no cleansing to do,\nmy champions are just\nsitting about, glowing."),
        king("So I am holding a tournament!\nThe mightiest in all creation,\none after another!"),
        king("The prizes come from my own\ntreasury. Some of them I\ncannot even identify."),
        king("One is a sort of door.\nIt has been knocking lately.\nI am sure it's nothing."),
        king("My arena and my shops\nare open to you. Heaven\nbids you welcome!"),
        notice("Heaven's “Town” and “Arena” are unlocked!"),
        chloe("Your Majesty, shouldn't\nsomeone keep an eye\non these mortals?"),
        chloe("Closely, I mean. For years.\nSomewhere with fish."),
        king("Ha! Off you go, then.\nSend me reports.\nI read them now."),
        chloe("Hooray! I'm all yours,\nmy lord. Whenever\nI feel like it."),
        notice("“Chloe” joined the party!"),
        king("Now, to the arena! And do\nthrow something large.\nThe crowd loves that."),
    };
}

// This is set at home, so lord is the shared voice again. The traveller talks from the start,
// while the goddess has to wait for MajoTojo at index 14 and first speaks at index 15. Mahojin3,
// the circle to the other world, must stay last at index 23, after everybody has spoken.
Script theOtherWorld() {
    return {
        traveller("It opened... Oh, it opened!\nI've been knocking\nfor so long."),
        traveller("Please, are you the one\nwho carries the Portal?\nWho bested Heaven?"),
        lord("I am. Catch your breath.\nSomebody give her\nmy tea."),
        traveller("Thank you. It's warm...\nI had forgotten that\nthings could be."),
        traveller("I come from Forsetia.\nYou won't find it on a map.\nIt is another world."),
        traveller("It was a lot like this one.\nWe had markets and festivals,\nand too many geese."),
        traveller("Then he came.\nValkas the Ruler."),
        traveller("He wanted a kingdom that\nhe could never lose.\nSo he stopped time."),
        traveller("The rain hangs in the air.\nThe sun has been setting for\nthree hundred years."),
        traveller("My mother stands at our door,\nhalfway through calling\nme in for supper."),
        traveller("Our heroes went to fight him.\nNow they guard his gates,\nand don't know us."),
        traveller("I was tending the shrine of\nTime, and so I was spared.\nOnly I."),
        traveller("I have nothing to offer.\nWe aren't your people. It\nisn't even your sky."),
        traveller("But please, my lord.\nSet my world free."),
        directionLine(MajoTojo),
        goddess("She asked it well.\nI knew she would.\nI have heard it before."),
        goddess("I am the Goddess of Time.\nValkas has stolen my hours,\nall but a few."),
        goddess("I have enough to carry you\nthere. But he is mightier\nthan Heaven itself."),
        lord("Somebody's supper has been\nwaiting three hundred years.\nI know the feeling."),
        lord("Of course we'll come.\nPack everything we\ncan throw."),
        traveller("Oh, thank you!\nThank you, all of you!"),
        goddess("You were always going to\nsay that. It is still\nlovely to hear."),
        goddess("Stand close, now.\nThis will take no time\nat all."),
        directionLine(Mahojin3),
    };
}

// Both visitors speak without an entrance, the goddess from index 0, so they have to be in place
// when the event starts. The 50 in the notice at index 3 is only wording, and a change to it here
// would not change any amount. Taijo ends the script at index 6 in place of MajoTaijo, because
// both visitors leave and they do so on foot.
Script farewell() {
    return {
        goddess("Valkas is no more. Last night\nthe sun set on Forsetia,\nand today it rose."),
        traveller("The rain came down all at once!\nAnd Mother finished calling me.\nI was told off for being late."),
        traveller("Everyone gave something.\nIt isn't much for a world,\nbut please take it."),
        notice("You got 50 Gems!"),
        traveller("I'll remember you every\nsingle tomorrow.\nGoodbye, my lord!"),
        goddess("My gift is a smaller one:\na quiet hour. Drink your\ntea, hero. It is hot."),
        directionLine(Taijo),
    };
}

}  // namespace screenplay
