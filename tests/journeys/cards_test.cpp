/*
 * Drives the saved cards from the profile: listing, adding and deleting them, with answers that
 * come late, spoiled or not at all. To add a card, the form's details go to a page that loads
 * checkout.js and returns a cryptogram or the rejected fields; the cryptogram goes to cardAdd.php,
 * whose answer may name a bank's page, and afterwards cardGet.php is read again. A deletion asks
 * first, then uses cardDelete.php, whose answer can bring a list of its own. Tests hold an answer
 * to look at the state in between, and wait past 30 seconds to see whether a time limit still
 * runs.
 */
#include "checkout/payment/cryptogram.h"
#include "checkout/payment/saved_cards.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/payment_steps.h"

#include <QJsonArray>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A customer in front of the saved cards.
void openCards(App& app)
{
    app.start();
    LowerPanelScript::instance()->PressProfile();
    app.settle();
    app.tap("Мои карты");
}

// TEST_F constructs a fixture without arguments, so the brand has a default here and a derived
// fixture passes its own. The constructor ends with the list of cards on the screen.
struct SavedCards : testing::Test {
    explicit SavedCards(const QString& brand = "bistro") : app({.brand = brand, .token = demo::customerToken})
    {
        openCards(app);
    }

    App app;
};

struct CafeSavedCards : SavedCards {
    CafeSavedCards() : SavedCards("cafe") {}
};

TEST_F(SavedCards, CardIsAddedThroughTheBanksPageAndDeletedAfterAsking)
{
    app.tap("Добавить карту");
    app.screenshot("new-card");
    enterCard(app, goodCard);
    // The cryptogram is compared whole because its plus, slashes and equals signs are the
    // characters that a form encoding would spoil. The public id needs only to be present.
    EXPECT_THAT(app.backEnd.requests("cardAdd.php").value(0).fields,
                ElementsAre(Pair("cryptogram", "01TfN+Visa/4242/aZ=="), Pair("publicId", testing::Ne(""))));
    app.screenshot("card-confirmation");
    // The provider has answered, so its time limit says nothing while the bank's page is used.
    app.wait(31);
    EXPECT_EQ(app.message(), "");
    // Completing the bank's page is what brings the customer back to the list, now with the new
    // card in it.
    finishPage(app, "PaymentScreen", "pay");
    app.screenshot("saved-cards");

    // The question is declined in two ways, by its No button and by a tap outside it, and neither
    // may send a deletion.
    app.tap("Visa •••• 4242");
    app.tap("Нет");
    app.tap("Visa •••• 4242");
    app.tapAt({187, 40});
    EXPECT_EQ(app.message(), "") << "a tap beside the question dismisses it";
    EXPECT_THAT(app.backEnd.requests("cardDelete.php"), IsEmpty());
    // The row goes at once, and only that row.
    app.backEnd.hold("cardDelete.php");
    app.tap("Visa •••• 4242");
    app.tap("Да");
    EXPECT_FALSE(app.shows("Visa •••• 4242"));
    EXPECT_TRUE(app.shows("MasterCard •••• 4444"));
    app.backEnd.release("cardDelete.php");
    app.settle();
    EXPECT_FALSE(app.shows("Visa •••• 4242"));
    // This was the last card, so the list must now say that it is empty.
    app.tap("MasterCard •••• 4444");
    app.tap("Да");
    EXPECT_TRUE(app.shows("Сохранённых карт нет"));
    app.screenshot("no-cards");
    app.back();
    EXPECT_TRUE(app.sees("Мои карты"));
    EXPECT_FALSE(app.showsScreen("CardsScreen"));
}

TEST_F(SavedCards, EachCardShowsTheMarkOfItsNetworkAndNoOther)
{
    // Pairs a network's name with what its logo should draw. UnionPay stands for a network without
    // a mark of its own, which gets the general card icon.
    const QList<std::pair<QString, QStringList>> cards{
        {"Visa", {"VISA"}}, {"MasterCard", {"discs"}}, {"MIR", {"МИР"}}, {"UnionPay", {"credit_card"}}};
    // Numbers come from the size before the card is appended: the first gets id 1 and mask 1000,
    // the second id 2 and mask 1001. The loop below finds its rows by the same numbers.
    app.backEnd.edit("cardGet.php", [&](QJsonObject& answer) {
        QJsonArray data;
        for (const auto& [network, mark] : cards)
            data.append(QJsonObject{{"id", data.size() + 1},
                                    {"cardMask", "•••• 100" + QString::number(data.size())},
                                    {"cardType", network}});
        answer["data"] = data;
    });
    // The list on the screen was read before the edit, so it has to be left and opened again to
    // show these cards.
    app.back();
    app.tap("Мои карты");
    for (qsizetype row = 0; row < cards.size(); ++row) {
        const auto& [network, mark] = cards[row];
        const Node* text = app.find(network + " •••• 100" + QString::number(row));
        ASSERT_TRUE(text) << network.toStdString();
        // The logo lies beside the text in the row, so the search starts from their shared parent
        // and cannot pick up another row's logo.
        const auto* logo = text->parentItem()->findChild<QQuickItem*>("CardLogo");
        ASSERT_TRUE(logo);
        QStringList shown;
        // Reduces a logo to the names of what it visibly draws: a row of shapes counts as discs,
        // an item with an icon gives the icon's name, and others give their text. A second mark
        // left visible would lengthen the list and fail the comparison.
        for (const QQuickItem* item : logo->childItems()) {
            const QVariant icon = item->property("icon");
            const QString drawn = item->inherits("QQuickRow") ? "discs"
                                  : icon.isValid()            ? icon.toString()
                                                              : item->property("text").toString();
            if (item->isVisible() && !drawn.isEmpty())
                shown.append(drawn);
        }
        EXPECT_EQ(shown, mark) << network.toStdString();
    }
}

TEST_F(SavedCards, EachOpeningShowsTheListFromItsStart)
{
    app.backEnd.edit("cardGet.php", [](QJsonObject& answer) {
        QJsonArray data;
        // Fourteen cards make the list longer than the screen; without that there would be nothing
        // to scroll.
        for (int id = 1; id <= 14; ++id)
            data.append(
                QJsonObject{{"id", id}, {"cardMask", "•••• " + QString::number(1000 + id)}, {"cardType", "Visa"}});
        answer["data"] = data;
    });
    app.back();
    app.tap("Мои карты");
    app.scrollTo("Visa •••• 1014");
    // The reference is used again after the screen has been closed and reopened, so this relies on
    // the list being kept and not built anew.
    const ScrollAdvanced& scroll = *findInScene<CardsList>()->scroll;
    // Makes sure that the list did move, as the later check for the start would otherwise prove
    // nothing.
    ASSERT_NE(scroll.position(), QPointF(0, 0));
    app.back();
    app.tap("Мои карты");
    EXPECT_EQ(scroll.position(), QPointF(0, 0));
    EXPECT_TRUE(app.sees("Visa •••• 1001"));
}

// A failed reading must not pass for an empty list, nor may the cards of an earlier reading stay
// as if they were current.
TEST_F(SavedCards, AListThatDidNotLoadSaysSoAndADeletionThatFailedKeepsTheCard)
{
    const auto spoils = std::to_array<std::pair<const char*, QByteArray>>(
        {{"not JSON", "<html>"}, {"refused", R"({"error":"Сервис карт недоступен"})"}});
    for (const auto& [what, answer] : spoils) {
        SCOPED_TRACE(what);
        // Leaves the cards before the answer is spoiled, so that opening them again makes the
        // request that fails.
        app.back();
        app.backEnd.replace("cardGet.php", answer);
        app.tap("Мои карты");
        // Whether a message appears is left open, but one that does must carry the server's own
        // words or the text for an unreadable answer.
        if (!app.message().isEmpty()) {
            EXPECT_EQ(app.message(),
                      std::string(what) == "refused" ? "Сервис карт недоступен" : localised("Errors/Unreadable"));
            app.tap("ОК");
        }
        EXPECT_TRUE(app.shows("CardsFailed"));
        EXPECT_FALSE(app.shows("Сохранённых карт нет")) << "the server has not said so";
        EXPECT_FALSE(app.shows("•••• 4444")) << "nor which cards there are";
        EXPECT_FALSE(findInScene<CardsList>()->loading.value());
        // A refusal in words is no failed connection.
        EXPECT_EQ(app.shows(localised("Errors/CheckAndRetry")), std::string(what) != "refused");
        // Comparing two truth values checks both directions: the server's words appear after the
        // refusal and are absent after the unreadable answer.
        EXPECT_EQ(app.textOf("ServerWords") == "Сервис карт недоступен", std::string(what) == "refused");
    }
    app.backEnd.restore("cardGet.php");
    // Keeps the retry unanswered, so that the state between the tap and the answer can be seen.
    app.backEnd.hold("cardGet.php");
    app.tap("Повторить");
    // While it is read again the list shows its spinner, and neither the failure nor that there are no cards.
    EXPECT_TRUE(findInScene<CardsList>()->loading.value());
    EXPECT_FALSE(app.shows("CardsFailed"));
    EXPECT_FALSE(app.shows("Сохранённых карт нет"));
    app.backEnd.release("cardGet.php");
    app.settle();
    EXPECT_FALSE(findInScene<CardsList>()->loading.value());
    EXPECT_FALSE(app.shows("CardsFailed"));
    app.screenshot("cards-after-retry");

    // The first deletion is refused in an answer, the second gets no answer; the empty text stands
    // for the latter.
    for (const QByteArray& answer : {QByteArray(R"({"error":1})"), QByteArray()}) {
        if (answer.isEmpty())
            app.backEnd.fail("cardDelete.php");
        else
            app.backEnd.replace("cardDelete.php", answer);
        app.tap("•••• 4444");
        app.tap("Да");
        // A lost answer tells no failure, and the list that is read again says what is there.
        EXPECT_EQ(app.message().isEmpty(), answer.isEmpty());
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_TRUE(app.shows("•••• 4444")) << "the card is still there";
    }
}

// Two answers that each decide the list overlap here. The deletion's comes first and shows card
// 1111; the refused reading comes after it and must clear that card too.
TEST_F(SavedCards, AListRefusedAfterADeletionsLateAnswerShowsNoCards)
{
    // The deletion answers with a list of one card that was not there before, so its appearance
    // proves that the list came from this answer.
    app.backEnd.replace("cardDelete.php", R"({"data": [{"id": 7, "cardMask": "•••• 1111", "cardType": "Visa"}]})");
    app.backEnd.hold("cardDelete.php");
    app.tap("MasterCard •••• 4444");
    app.tap("Да");
    // Added meanwhile, the card needs no bank's page, and the list is read again and refused.
    app.backEnd.replace("cardAdd.php", "{}");
    app.backEnd.replace("cardGet.php", R"({"error":"Сервис карт недоступен"})");
    app.backEnd.hold("cardGet.php");
    app.tap("Добавить карту");
    enterCard(app, goodCard);
    app.backEnd.release("cardDelete.php");
    app.settle();
    ASSERT_TRUE(app.shows("Visa •••• 1111")) << "the deletion's answer, while the list is read";
    app.backEnd.release("cardGet.php");
    app.settle();
    app.tap("ОК");
    EXPECT_TRUE(app.shows("CardsFailed"));
    EXPECT_FALSE(app.shows("Visa •••• 1111")) << "the list that the deletion's answer held is no more";
}

TEST_F(CafeSavedCards, RejectedFieldIsMarkedUntilItChangesAndARefusalGivesTheButtonBack)
{
    // Gathers the marks in a fixed order, so one comparison shows both that the right field is
    // marked and that the others are not.
    const auto marks = [this] {
        QStringList shown;
        for (const char* mark : {"Проверьте номер карты", "Проверьте срок", "Проверьте код"})
            if (app.shows(mark))
                shown.append(mark);
        return shown;
    };
    app.screenshot("saved-cards-dark");
    app.tap("Добавить карту");
    // Fails the usual card checksum: doubling the eight 4s gives 64, the seven 2s add 14 and the
    // last 1 makes 79, where a multiple of 10 is needed. With a final 2 it is 80.
    enterCard(app, "4242424242424241");
    EXPECT_EQ(marks(), QStringList{"Проверьте номер карты"});
    EXPECT_TRUE(app.sees("Проверьте номер карты"));
    // The provider has answered, so its time limit says nothing while the customer mends the field.
    app.wait(31);
    EXPECT_EQ(app.message(), "");
    app.screenshot("new-card-rejected");
    // One digit short, so the mark goes because the text changed while the button stays off
    // because the number is incomplete.
    app.type("CardNumberField", goodCard.chopped(1));
    EXPECT_FALSE(app.shows("Проверьте номер карты"));
    EXPECT_FALSE(app.find("CardNext")->property("interactable").toBool());

    // Month 13 does not exist, so the date is marked and no card may be sent to the server.
    enterCard(app, goodCard, "1339");
    EXPECT_EQ(marks(), QStringList{"Проверьте срок"});
    EXPECT_THAT(app.backEnd.requests("cardAdd.php"), IsEmpty());
    // So does the date's, and a date typed last is what completes the form.
    app.type("CardDateField", "09");
    EXPECT_FALSE(app.shows("Проверьте срок"));
    EXPECT_FALSE(app.find("CardNext")->property("interactable").toBool());
    app.type("CardDateField", "0939");
    EXPECT_TRUE(app.find("CardNext")->property("interactable").toBool());

    // Makes the provider's page reject the code whatever is typed, so the third mark can be seen
    // with an otherwise good card.
    app.backEnd.replace("checkout.js", R"(window.Checkout = class {
        async createPaymentCryptogram() { throw { cvv: 'Invalid CVV' } }
    })");
    enterCard(app, goodCard);
    EXPECT_EQ(marks(), QStringList{"Проверьте код"});
    app.backEnd.restore("checkout.js");

    // The provider accepts this card and the bank refuses it, so the refusal is a message and no
    // field is marked.
    enterCard(app, declinedCard);
    EXPECT_EQ(marks(), QStringList{});
    EXPECT_EQ(app.message(), "Банк отклонил карту");
    app.back();
    app.tap("Добавить карту");
    // Card details must not outlive the form, so opening it again starts with an empty number.
    EXPECT_EQ(app.textOf("CardNumberField"), "");
}

TEST(SavedCardsOfAnother, AnswersThatComeAfterTheCustomerHasSignedOutSayNothing)
{
    // Pairs a path with the taps that send its request, so one body can test the three requests
    // alike.
    const std::pair<QString, std::function<void(App&)>> roads[]{
        {"cardGet.php",
         [](App& app) {
             app.back();
             app.tap("Мои карты");
         }},
        {"cardDelete.php",
         [](App& app) {
             app.tap("•••• 4444");
             app.tap("Да");
         }},
        {"cardAdd.php",
         [](App& app) {
             app.tap("Добавить карту");
             enterCard(app, goodCard);
         }},
    };
    for (const auto& [path, send] : roads) {
        SCOPED_TRACE(path.toStdString());
        App app({.token = demo::customerToken});
        openCards(app);
        // An error is chosen because it would show a message if it were still listened to; a plain
        // success could be ignored without a trace.
        app.backEnd.replace(path, R"({"error":"Сервис карт недоступен"})");
        app.backEnd.hold(path);
        send(app);
        // The request has to be out before the account goes, otherwise there would be no late
        // answer to drop.
        ASSERT_TRUE(waitUntil([&] { return app.backEnd.heldCount() == 1; }));
        AuthScript::instance()->DeleteAccount();
        app.settle();
        app.backEnd.release(path);
        app.settle();
        EXPECT_EQ(app.message(), "");
    }
}

// Leaves the form at successive stages: while the provider's script is loading, and after the card
// was sent and the bank's page is open. Then it checks the endings that involve no bank's page.
TEST_F(SavedCards, LeavingTheFormDropsTheAnswerThatIsStillDue)
{
    app.backEnd.hold("checkout.js");
    app.tap("Добавить карту");
    fillCard(app, declinedCard);
    app.press(App::centreOf(app.find("CardNext")));
    app.release();
    // Waits until the script has been asked for, so that leaving interrupts a check that has
    // begun.
    ASSERT_TRUE(waitUntil([&] { return app.backEnd.heldCount() == 1; }));
    app.back();
    for (const WebView* view : CryptogramGenerator::instance()->node()->findChildren<WebView*>())
        EXPECT_TRUE(view->isBlank()) << "the page goes with the card in it";
    // Nothing is waited for any more, so no time runs out.
    app.wait(31);
    EXPECT_EQ(app.message(), "");
    app.backEnd.release("checkout.js");

    app.tap("Добавить карту");
    app.backEnd.hold("cardAdd.php");
    enterCard(app, goodCard);
    EXPECT_TRUE(findInScene<CardsList>()->adding.value()) << "the button waits while the card is added";
    app.backEnd.release("cardAdd.php");
    app.settle();
    EXPECT_EQ(app.backEnd.requests("cardAdd.php").size(), 1);
    // Counting starts afresh here: leaving the bank's page gives the first reading of the list,
    // and the card added without confirmation below gives the second.
    app.backEnd.forgetRequests();
    app.back();
    EXPECT_EQ(app.backEnd.requests("cardGet.php").size(), 1) << "leaving the bank's page reloads the list too";
    EXPECT_TRUE(app.sees("Добавить карту"));

    // A card that the bank need not confirm is added at once, and one that the server turned away unread is not:
    // either way the button is given back.
    app.backEnd.edit("cardAdd.php", [](QJsonObject& answer) { answer["url"] = ""; });
    app.tap("Добавить карту");
    enterCard(app, goodCard);
    EXPECT_EQ(app.backEnd.requests("cardGet.php").size(), 2);
    EXPECT_FALSE(findInScene<CardsList>()->adding.value());
    app.backEnd.fail("cardAdd.php", 404);
    app.tap("Добавить карту");
    enterCard(app, goodCard);
    if (!app.message().isEmpty())
        app.tap("ОК");
    EXPECT_FALSE(findInScene<CardsList>()->adding.value());
}

TEST_F(SavedCards, APageThatDoesNotAnswerIsGivenUpAfterAsLongAsARequestAndChargesNothing)
{
    app.backEnd.hold("checkout.js");
    app.tap("Добавить карту");
    fillCard(app, goodCard);
    app.tap("CardNext");
    ASSERT_TRUE(waitUntil([&] { return app.backEnd.heldCount() == 1; }));
    const Node* next = app.find("CardNext");
    ASSERT_TRUE(next);
    // The waits of 29 and 2 seconds enclose the limit: at 29 the button is still busy and nothing
    // is said, at 31 the check has been given up.
    app.wait(29);
    EXPECT_TRUE(next->property("busy").toBool());
    EXPECT_EQ(app.message(), "");
    app.wait(2);
    EXPECT_EQ(app.message(), "Не удалось проверить карту. Попробуйте ещё раз.");
    app.tap("ОК");
    EXPECT_FALSE(next->property("busy").toBool());
    EXPECT_TRUE(next->property("interactable").toBool());

    // The script arrives after the app has given up. It must not finish the old check, or a card
    // would be added that the customer was told had failed.
    app.backEnd.release("checkout.js");
    app.settle();
    EXPECT_TRUE(app.showsScreen("NewCardScreen"));
    EXPECT_THAT(app.backEnd.requests("cardAdd.php"), IsEmpty()) << "the card was not checked";
    // The abandoned check must not block a new one: this attempt sends the first and only
    // cardAdd.php request.
    enterCard(app, goodCard);
    EXPECT_EQ(app.backEnd.requests("cardAdd.php").size(), 1);
}

TEST_F(SavedCards, HostileValuesReachTheProviderAsPlainText)
{
    // Replaces the provider's class with one that returns the public id followed by the code, so
    // the test can see what reached the page.
    app.backEnd.replace("checkout.js", R"(window.Checkout = class {
        constructor({ publicId }) { this.id = publicId }
        async createPaymentCryptogram({ cvv }) { return encodeURIComponent(this.id + cvv) }
    })");
    // Holds what could break a value out of a script: the names of placeholders, both quotes, a
    // backslash, a line break, a closing script tag and the start of an HTML comment.
    const QString hostile = "{cardNumber}'\"\\\n</script><!--{cvv}";
    std::optional<QString> echo;
    // The same text goes in as the public id and as the code. The callback writes to a local
    // variable, so the test has to wait for it before going on.
    CryptogramGenerator::GenerateCryptogram(hostile, goodCard, "09", "39", hostile,
                                            [&](const QString& text) { echo = text; }, {});
    ASSERT_TRUE(waitUntil([&] { return echo.has_value(); }));
    // The page encodes its result for the way back, so it is decoded before the comparison with
    // the two values joined.
    EXPECT_EQ(QUrl::fromPercentEncoding(echo->toUtf8()), hostile + hostile);
    // The views must be blank after a finished check too, as the page had the card's details in
    // it.
    for (const WebView* view : CryptogramGenerator::instance()->node()->findChildren<WebView*>())
        EXPECT_TRUE(view->isBlank());
}

// Which field comes first is a fixed ranking and not the order in the text: the first case names
// the card number before the code, yet the code is reported.
TEST(Cryptogram, FirstRejectedFieldIsReported)
{
    // In the second case the empty cvv is no rejection, so the card number is reported, and the
    // bare percent sign in its text must not upset the decoding. The third case arrives
    // percent-encoded. An answer that names no field, or is not JSON, falls back to cvv.
    const std::pair<QString, CryptogramError> cases[]{
        {R"({"cardNumber":"Bad","cvv":"Bad"})", CryptogramError::cvv},
        {R"({"cvv":"","cardNumber":"100% bad","expDateYear":"Bad"})", CryptogramError::cardNumber},
        {"%7B%22expDateMonth%22:%22Bad%20month%22%7D", CryptogramError::expDateMonth},
        {R"({"expDateYear":"Bad"})", CryptogramError::expDateYear},
        {"{}", CryptogramError::cvv},
        {"undefined", CryptogramError::cvv}};
    for (const auto& [json, field] : cases)
        EXPECT_EQ(CryptogramGenerator::rejectedField(json), field) << json.toStdString();
}

} // namespace
