#include "apps/quvhesap-desk/AnaPencere.h"
#include "apps/quvhesap-desk/HesapPaneli.h"
#include "apps/quvhesap-desk/VeritabaniAdresi.h"

#include "engine/NumberFormat.h"
#include "engine/Schema.h"
#include "engine/SharedState.h"
#include "engine/WindowHost.h"
#include "engine/clsHesapAna.h"
#include "ui/DateEdit.h"
#include "ui/DocumentService.h"
#include "file/DbFixture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace quv {
namespace {

using desk::AnaPencere;

QSettings* testAyarlari() {
    static int sayac = 0;
    return new QSettings(test::scratchPath(QStringLiteral("desk-%1.ini").arg(++sayac)),
                         QSettings::IniFormat);
}

QString hucre(const AnaPencere& pencere, qint32 foyKodu, int sutun) {
    QTableWidget* tablo = pencere.foyTablosu();
    for (int satir = 0; satir < tablo->rowCount(); ++satir)
        if (tablo->item(satir, AnaPencere::SutunFoyKodu)->text().toInt() == foyKodu)
            return tablo->item(satir, sutun)->text();
    ADD_FAILURE() << "no row for file " << foyKodu;
    return QString();
}

// The codes of the rows the search leaves visible, in their shown order.
QStringList gorunenler(const AnaPencere& pencere) {
    QStringList kodlar;
    for (int satir = 0; satir < pencere.foyTablosu()->rowCount(); ++satir)
        if (!pencere.foyTablosu()->isRowHidden(satir))
            kodlar << pencere.foyTablosu()->item(satir, AnaPencere::SutunFoyKodu)->text();
    return kodlar;
}

QString saklananTarih(qint32 foyKodu) {
    RecordSet rs = shared().connection().openRecordSet(
        QStringLiteral("SELECT hesaptarihi FROM tblfoy WHERE foykodu = ?"), CursorType::ForwardOnly,
        {foyKodu});
    return rs.value(0).toString();
}

std::optional<Money> saklananBakiye(qint32 foyKodu) {
    RecordSet rs = shared().connection().openRecordSet(
        QStringLiteral("SELECT bakiye_guncel_tl FROM tblfoy_hesap WHERE foykodu = ?"),
        CursorType::ForwardOnly, {foyKodu});
    if (rs.eof())
        return std::nullopt;
    return Money::fromVariant(rs.value(0));
}

class DeskTest : public ::testing::TestWithParam<test::Backend> {
protected:
    // With a password for the server (it trusts the test user), so none is asked.
    QString adres(const char* ad) {
        return desk::sifreliAdres(
            test::demo(GetParam().create(QString::fromLatin1(ad) + u'_' + GetParam().name)),
            QStringLiteral("quvtest"));
    }
    test::SharedStateGuard guard;
};

TEST_P(DeskTest, ListsTheFilesWithTheirStoredBalance) {
    const QString url = adres("list");
    // Stored in four decimals, shown with two, half away from zero; a stored zero is a
    // balance, a summary row without the balance (1006) or none (1001) shows nothing.
    const struct {
        int foy;
        const char* saklanan;
        const char* gosterilen;
    } bakiyeler[] = {{1001, nullptr, ""},     {1002, "1234567.8949", "1.234.567,89"},
                     {1003, "0.005", "0,01"}, {1004, "-250.5", "-250,50"},
                     {1005, "0", "0,00"},     {1006, nullptr, ""}};
    {
        auto db = Database::open(url);
        for (const auto& b : bakiyeler)
            if (b.saklanan)
                db->upsertRow("tblfoy_hesap", {"foykodu"},
                              kv({"foykodu", b.foy, "bakiye_guncel_tl",
                                  Money::parse(QString::fromLatin1(b.saklanan)).toSqlValue()}));
        db->addRow("tblfoy_hesap", kv({"foykodu", 1006}));
    }

    QSettings* ayarlar = testAyarlari();
    const QString ayarDosyasi = ayarlar->fileName();
    {
        AnaPencere pencere(ayarlar);
        ASSERT_TRUE(pencere.veritabaniAc(url));
        EXPECT_TRUE(guard.messages().all().isEmpty());
        QTableWidget* tablo = pencere.foyTablosu();
        ASSERT_EQ(tablo->rowCount(), 12);
        EXPECT_EQ(hucre(pencere, 1002, AnaPencere::SutunAlacakTipi),
                  QStringLiteral("Çek/Senet (163)"));
        for (const auto& b : bakiyeler)
            EXPECT_EQ(hucre(pencere, b.foy, AnaPencere::SutunBakiye),
                      QString::fromLatin1(b.gosterilen))
                << b.foy;

        // Sorting by balance orders by the amount, files without a balance first.
        tablo->sortByColumn(AnaPencere::SutunBakiye, Qt::DescendingOrder);
        EXPECT_EQ(tablo->item(0, AnaPencere::SutunFoyKodu)->text(), QStringLiteral("1002"));
        EXPECT_EQ(tablo->item(3, AnaPencere::SutunFoyKodu)->text(), QStringLiteral("1004"));
    }
    // The next start finds the database again.
    AnaPencere sonraki(new QSettings(ayarDosyasi, QSettings::IniFormat));
    EXPECT_EQ(sonraki.hatirlananAdres(), desk::hatirlanacakAdres(url));
}

TEST_P(DeskTest, ShowsDebtorsSearchesAndSortsByValue) {
    const QString url = adres("search");
    // A creditor code of two digits sorts after the one-digit ones.
    Database::open(url)->execute(
        QStringLiteral("UPDATE tblfoy SET alacaklikodu = 10 WHERE foykodu = 1003"));
    AnaPencere pencere(testAyarlari());
    ASSERT_TRUE(pencere.veritabaniAc(url));
    // Debtors only (1001's second party is a guarantor), a company without a surname.
    EXPECT_EQ(hucre(pencere, 1001, AnaPencere::SutunBorclu), QStringLiteral("Hüseyin Çelik"));
    EXPECT_EQ(hucre(pencere, 1002, AnaPencere::SutunBorclu),
              QStringLiteral("Aydın Yapı Taahhüt Ltd. Şti., Kemal Aydın"));

    const char* const aramalar[][2] = {
        {"1012", "1012"}, {"ŞAHİN", "1007"},       {"inşaat", "1010"}, {"YILDIZ", "1005 1008"},
        {"yildiz", ""},   {"çelik  1001", "1001"}, {"fatma", ""},      {"aydın 1010", ""}};
    for (const auto& a : aramalar) {
        pencere.aramaKutusu()->setText(QString::fromUtf8(a[0]));
        EXPECT_EQ(gorunenler(pencere).join(u' '), QString::fromLatin1(a[1])) << a[0];
    }

    // A selected file the search hides is no longer selected; sorting keeps the search.
    ASSERT_TRUE(pencere.foySec(1012));
    pencere.aramaKutusu()->setText(QStringLiteral("100"));
    EXPECT_EQ(pencere.seciliFoyKodu(), 0);
    const std::tuple<int, Qt::SortOrder, const char*> siralar[] = {
        {AnaPencere::SutunTakipTarihi, Qt::DescendingOrder, "1003"},
        {AnaPencere::SutunAlacakli, Qt::DescendingOrder, "1003"}};
    for (const auto& [sutun, sira, ilk] : siralar) {
        pencere.foyTablosu()->sortByColumn(sutun, sira);
        EXPECT_EQ(gorunenler(pencere).value(0), QString::fromLatin1(ilk)) << sutun;
        EXPECT_EQ(gorunenler(pencere).size(), 9);
    }
}

TEST_P(DeskTest, CalculatesTheSelectedFileAndSavesOnRequest) {
    const QString url = adres("calc");
    AnaPencere pencere(testAyarlari());
    ASSERT_TRUE(pencere.veritabaniAc(url));
    desk::HesapPaneli* panel = pencere.hesapPaneli();

    ASSERT_TRUE(pencere.foySec(1001));
    // The date box starts at the file's stored calculation date.
    EXPECT_EQ(panel->tarihKutusu()->textDate(), QStringLiteral("20241231"));
    panel->tarihKutusu()->setText(QStringLiteral("31.02.2024"));
    EXPECT_FALSE(pencere.seciliFoyuHesapla());
    EXPECT_EQ(guard.messages().informations(),
              QStringList(QStringLiteral("Hesap tarihi geçerli bir tarih değil: 31.02.2024")));

    // Saved at 30.06.2024: the new date and the summary are stored and the row shows them.
    panel->tarihKutusu()->setTextDate(QStringLiteral("20240630"));
    panel->kaydetKutusu()->setChecked(true);
    ASSERT_TRUE(pencere.seciliFoyuHesapla());
    EXPECT_EQ(saklananTarih(1001), QStringLiteral("20240630"));
    const std::optional<Money> bakiye = saklananBakiye(1001);
    ASSERT_TRUE(bakiye.has_value());
    EXPECT_EQ(hucre(pencere, 1001, AnaPencere::SutunBakiye),
              formatNumber(*bakiye, FormatMoneyZero));
    EXPECT_EQ(hucre(pencere, 1001, AnaPencere::SutunHesapTarihi), QStringLiteral("30.06.2024"));

    // The panel shows the summary of that run, the balance among it.
    const QString gosterilen = panel->gosterilenMetin();
    EXPECT_TRUE(
        gosterilen.startsWith(QStringLiteral("Föy 1001, hesap tarihi 30.06.2024 (kaydedildi)\n")))
        << gosterilen.toStdString();
    EXPECT_TRUE(gosterilen.contains(formatNumber(*bakiye, FormatMoneyZero)));

    // Without "Kaydet" another date is shown but nothing stored changes.
    panel->kaydetKutusu()->setChecked(false);
    panel->tarihKutusu()->setTextDate(QStringLiteral("20241231"));
    ASSERT_TRUE(pencere.seciliFoyuHesapla());
    EXPECT_TRUE(panel->baslik()->text().endsWith(QStringLiteral("31.12.2024 (kaydedilmedi)")));
    EXPECT_EQ(saklananTarih(1001), QStringLiteral("20240630"));
    EXPECT_EQ(saklananBakiye(1001), bakiye);

    // A claim without any interest rate: the run's message is shown, line breaks and all.
    shared().connection().execute(QStringLiteral(
        "UPDATE tblfoy SET faizorani = 0, faizoranitablosukodu = 0 WHERE foykodu = 1012"));
    ASSERT_TRUE(pencere.foySec(1012));
    // A double click on the row runs the calculation too.
    emit pencere.foyTablosu()->cellDoubleClicked(pencere.foyTablosu()->currentRow(), 0);
    EXPECT_EQ(panel->mesajKutusu()->toPlainText(),
              QStringLiteral("05.04.2022 tarihli ve 48.750,60TL tutarlı alacağın faiz başlangıç "
                             "tarihinde faiz oranı belirsizdir."));
    // A file on the shipped legal-rate table, dated past its checked date, is warned about
    // under the summary; the next file without one clears the warning.
    ASSERT_TRUE(pencere.foySec(1003));
    panel->tarihKutusu()->setTextDate(QStringLiteral("20261206"));
    ASSERT_TRUE(pencere.seciliFoyuHesapla());
    EXPECT_TRUE(panel->uyariEtiketi()->text().startsWith(
        QStringLiteral("Uyarı: \"Yasal Faiz (3095/1)\" tablosunun oranları 31.01.2026")));
    // A picture of the window with a calculated file, for a look at the real thing.
    ASSERT_TRUE(pencere.foySec(1001));
    ASSERT_TRUE(pencere.seciliFoyuHesapla());
    EXPECT_TRUE(panel->uyariEtiketi()->isHidden());
    pencere.show();
    EXPECT_TRUE(pencere.grab().save(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/quvhesap-desk-%1.png").arg(GetParam().name)));
}

// The component's windows, recorded instead of shown.
class KayitliPencereler : public WindowHost {
public:
    Money askExchangeRate(const QString&, quint8, const QString&) override { return Money(); }
    void showBasitHesap(clsHesapAna&) override { acilanlar << QStringLiteral("frmBasitHesap"); }
    void showBatchUpdate(clsHesapAna&) override {
        acilanlar << QStringLiteral("frmTopluFoyGunle");
        // What a bulk update leaves behind: a stored summary.
        shared().connection().upsertRow(
            "tblfoy_hesap", {"foykodu"},
            kv({"foykodu", 1007, "bakiye_guncel_tl", Money::fromUnits(1500).toSqlValue()}));
    }
    void showWizard(clsHesapAna&, qint32 FoyKodu) override {
        acilanlar << QStringLiteral("frmOdemePlani %1").arg(FoyKodu);
    }
    QStringList acilanlar;
};

TEST_P(DeskTest, OpensTheComponentWindowsOnlyWithADatabase) {
    const QString url = adres("windows");
    auto pencereler = std::make_shared<KayitliPencereler>();
    shared().setWindowHost(pencereler);
    AnaPencere pencere(testAyarlari());

    // Without a database nothing opens.
    pencere.basitFaizHesabi();
    EXPECT_EQ(guard.messages().informations(),
              QStringList(QStringLiteral("Önce bir veritabanı açın.")));
    EXPECT_TRUE(pencereler->acilanlar.isEmpty());

    ASSERT_TRUE(pencere.veritabaniAc(url));
    guard.messages().clear();
    pencere.odemePlani();
    EXPECT_EQ(guard.messages().informations(),
              QStringList{QStringLiteral("Ödeme planı için listeden bir föy seçin.")});
    ASSERT_TRUE(pencere.foySec(1003));
    pencere.odemePlani();
    pencere.basitFaizHesabi();
    pencere.topluFoyGuncelleme();
    EXPECT_EQ(pencereler->acilanlar.join(u'|'),
              QStringLiteral("frmOdemePlani 1003|frmBasitHesap|frmTopluFoyGunle"));
    // The list shows what the bulk update stored and keeps the selection.
    EXPECT_EQ(hucre(pencere, 1007, AnaPencere::SutunBakiye), QStringLiteral("1.500,00"));
    EXPECT_EQ(pencere.seciliFoyKodu(), 1003);
    EXPECT_TRUE(guard.errors().messages().isEmpty());

    // Where no window can be shown, the error reaches the error reporter.
    shared().setWindowHost(std::make_shared<NoUserWindowHost>());
    pencere.basitFaizHesabi();
    ASSERT_EQ(guard.errors().messages().size(), 1);
    EXPECT_TRUE(guard.errors().messages().first().startsWith(
        QStringLiteral("Hatanın oluştuğu yer : quvHesapDesk.AnaPencere.basitFaizHesabi\r")));
}

// The account statement of the selected file: previewed, then saved as a PDF, and the
// file's stored summary left as it was (1001 has none).
TEST_P(DeskTest, AccountStatementOfTheSelectedFile) {
    struct Belgeler : DocumentService {
        QList<Document> onizlenen;
        QString yol;
        bool hasDefaultPrinter() const override { return true; }
        void preview(const Document& belge, QWidget*) override { onizlenen << belge; }
        QString askPdfPath(QWidget*, const QString&) override { return yol; }
    };
    auto belgeler = std::make_shared<Belgeler>();
    belgeler->yol = QCoreApplication::applicationDirPath() +
                    QStringLiteral("/desk-hesap-dokumu-%1.pdf").arg(GetParam().name);
    QFile::remove(belgeler->yol);
    AnaPencere pencere(testAyarlari());
    pencere.setDocumentService(belgeler);
    pencere.setSifreSorucu([](const QString&) { return std::optional<QString>(QString()); });
    ASSERT_TRUE(pencere.veritabaniAc(adres("statement")));
    ASSERT_TRUE(pencere.foySec(1001));
    pencere.hesapDokumu();
    pencere.hesapDokumuPdf();
    ASSERT_EQ(belgeler->onizlenen.size(), 1);
    EXPECT_EQ(belgeler->onizlenen.first().title, QStringLiteral("HESAP DÖKÜMÜ\nFöy Kodu : 1001"));
    EXPECT_TRUE(QFile::exists(belgeler->yol));
    EXPECT_FALSE(saklananBakiye(1001));
    EXPECT_TRUE(guard.messages().all().isEmpty());
}

QUV_ON_BACKENDS(DeskTest);

TEST(DeskOpen, AFailedOpenIsToldAndKeepsTheOpenDatabase) {
    test::SharedStateGuard guard;
    const test::Backend sqlite = test::availableBackends().front();
    const QString demo = test::demo(sqlite.create(QStringLiteral("open_demo")));
    QSettings* ayarlar = testAyarlari();
    AnaPencere pencere(ayarlar);
    ASSERT_TRUE(pencere.veritabaniAc(demo));
    const QString baslik = pencere.windowTitle();

    const QString yok = test::scratchPath(QStringLiteral("desk-yok.sqlite"));
    const QString baska = test::scratchPath(QStringLiteral("desk-baska.sqlite"));
    Database::open(baska, Database::OpenMode::CreateIfMissing)
        ->execute(QStringLiteral("CREATE TABLE tblfoy (foykodu INTEGER)"));

    struct {
        QString adres;
        const char* mesajBasi;
    } durumlar[] = {
        {QStringLiteral("  "), "Açılacak veritabanını yazın ya da bir SQLite dosyası seçin."},
        {yok, "Veritabanı açılamadı.\rVeritabanı dosyası bulunamadı: "},
        {QStringLiteral("postgresql://quvtest:gizli@127.0.0.1:1/icra"),
         "Veritabanı açılamadı (postgresql://quvtest:***@127.0.0.1:1/icra)"},
        {baska, "Veritabanının tabloları quvHesap'ın beklediği gibi değil; veritabanı açılmadı.\r"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adres.toStdString());
        guard.messages().clear();
        EXPECT_FALSE(pencere.veritabaniAc(d.adres));
        const QString mesaj = guard.messages().informations().value(0);
        EXPECT_TRUE(mesaj.startsWith(QString::fromUtf8(d.mesajBasi))) << mesaj.toStdString();
        EXPECT_FALSE(mesaj.contains(QStringLiteral("gizli")));
        EXPECT_EQ(pencere.foyTablosu()->rowCount(), 12);
        EXPECT_EQ(pencere.windowTitle(), baslik);
    }
    EXPECT_TRUE(guard.errors().messages().isEmpty());

    // An empty database is set up only when the user agrees.
    const QString bos = test::scratchPath(QStringLiteral("desk-bos.sqlite"));
    {
        QFile dosya(bos);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    }
    guard.messages().queueAnswer(false);
    EXPECT_FALSE(pencere.veritabaniAc(bos));
    EXPECT_EQ(pencere.foyTablosu()->rowCount(), 12);
    guard.messages().queueAnswer(true);
    EXPECT_TRUE(pencere.veritabaniAc(bos));
    EXPECT_EQ(pencere.foyTablosu()->rowCount(), 0);
    EXPECT_EQ(Schema::compare(shared().connection()).state, Schema::Comparison::State::Complete);
    EXPECT_EQ(pencere.hatirlananAdres(), bos);
}

TEST(DeskOpen, RemembersAddressesWithoutPasswords) {
    // The remembered address, whether it asks for a password, and with one put back.
    const QString sifre = QStringLiteral("p@s;s}");
    struct {
        QString adres;
        QString hatirlanan;
        bool sorar;
        QString sifreli;
    } durumlar[] = {
        {QStringLiteral("postgresql://ali:s3cr3t@db.local:5433/icra?sslmode=require"),
         QStringLiteral("postgresql://ali@db.local:5433/icra?sslmode=require"), true,
         QStringLiteral("postgresql://ali:p%40s;s%7D@db.local:5433/icra?sslmode=require")},
        {QStringLiteral("odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=ofis;UID=ali;"
                        "PWD={s3;cr}}3t};DATABASE=icra"),
         QStringLiteral("odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=ofis;UID=ali;PWD=;"
                        "DATABASE=icra"),
         true,
         QStringLiteral("odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=ofis;UID=ali;"
                        "PWD={p@s;s}}};DATABASE=icra")},
        {QStringLiteral("odbc:DSN=ofis"), QStringLiteral("odbc:DSN=ofis"), false, {}},
        {QStringLiteral("veri/icra.sqlite"),
         QDir::current().absoluteFilePath(QStringLiteral("veri/icra.sqlite")),
         false,
         {}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(desk::hatirlanacakAdres(d.adres), d.hatirlanan);
        EXPECT_FALSE(desk::sifreSorulmali(d.adres));
        EXPECT_EQ(desk::sifreSorulmali(d.hatirlanan), d.sorar) << d.hatirlanan.toStdString();
        EXPECT_EQ(desk::sifreliAdres(d.hatirlanan, sifre), d.sorar ? d.sifreli : d.hatirlanan);
    }
    EXPECT_EQ(DatabaseUrl::parse(durumlar[0].sifreli).password, sifre);
}

TEST(DeskOpen, AsksForTheServerPasswordAndNeverStoresIt) {
    const std::vector<test::Backend> backends = test::availableBackends();
    if (backends.size() < 2)
        GTEST_SKIP() << "QUV_TEST_PG_URL not set";
    test::SharedStateGuard guard;
    const QString url = test::demo(backends.back().create(QStringLiteral("desk_password")));
    const QString adres = desk::hatirlanacakAdres(url);
    QSettings* ayarlar = testAyarlari();
    QStringList sorulanlar;
    std::optional<QString> cevap;
    auto sorucu = [&](const QString& a) {
        sorulanlar << a;
        return cevap;
    };
    AnaPencere pencere(ayarlar);
    pencere.setSifreSorucu(sorucu);

    // Cancelled, the server is not tried; answered, that password opens the database.
    EXPECT_FALSE(pencere.veritabaniAc(adres));
    EXPECT_FALSE(pencere.veritabaniAcik());
    cevap = QStringLiteral("gizli:şifre");
    EXPECT_TRUE(pencere.veritabaniAc(adres));
    const QString ulasilmaz = QStringLiteral("postgresql://quvtest@127.0.0.1:1/icra");
    EXPECT_FALSE(pencere.veritabaniAc(ulasilmaz));
    EXPECT_EQ(sorulanlar, QStringList({adres, adres, ulasilmaz}));
    // The refused server is told in Turkish; the open database stays.
    const QString mesaj = guard.messages().informations().value(0);
    EXPECT_TRUE(mesaj.startsWith(
        QStringLiteral("Veritabanı açılamadı (postgresql://quvtest:***@127.0.0.1:1/icra)")));
    EXPECT_FALSE(mesaj.contains(QStringLiteral("gizli")));
    EXPECT_EQ(shared().connection().url().password, QStringLiteral("gizli:şifre"));
    EXPECT_EQ(pencere.foyTablosu()->rowCount(), 12);
    EXPECT_EQ(pencere.hatirlananAdres(), adres);
    for (const QString& anahtar : ayarlar->allKeys())
        EXPECT_FALSE(ayarlar->value(anahtar).toString().contains(QStringLiteral("gizli")));

    // With nobody to ask (no window host), it is told instead of waiting for ever.
    EXPECT_FALSE(AnaPencere(testAyarlari()).veritabaniAc(adres));
    EXPECT_TRUE(guard.messages().informations().last().startsWith(
        QStringLiteral("Veritabanının şifresi sorulamıyor")));
}

}  // namespace
}  // namespace quv
