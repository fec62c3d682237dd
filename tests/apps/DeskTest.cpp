#include "apps/quvhesap-desk/AnaPencere.h"
#include "apps/quvhesap-desk/HesapPaneli.h"
#include "apps/quvhesap-desk/VeritabaniAdresi.h"

#include "engine/NumberFormat.h"
#include "engine/Schema.h"
#include "engine/SharedState.h"
#include "engine/WindowHost.h"
#include "engine/clsHesapAna.h"
#include "ui/DateEdit.h"
#include "file/DbFixture.h"
#include "formats/DemoVerisi.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace quv {
namespace {

using desk::AnaPencere;

// Fills a new database of the backend with the tables and the demo files, and
// returns its address; the test's own connection is closed again.
QString demoDatabase(const test::Backend& backend, const QString& name) {
    const QString adres = backend.create(name);
    auto db = Database::open(adres, Database::OpenMode::CreateIfMissing);
    Schema::initialize(*db);
    demoVerisiniYukle(*db, QStringLiteral(QUV_DEMO_DIR));
    return adres;
}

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
    QString adres(const char* ad) {
        return demoDatabase(GetParam(), QString::fromLatin1(ad) + u'_' + GetParam().name);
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
    // A picture of the window with a calculated file, for a look at the real thing.
    ASSERT_TRUE(pencere.foySec(1001));
    ASSERT_TRUE(pencere.seciliFoyuHesapla());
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

QUV_ON_BACKENDS(DeskTest);

TEST(DeskOpen, AFailedOpenIsToldAndKeepsTheOpenDatabase) {
    test::SharedStateGuard guard;
    const test::Backend sqlite = test::availableBackends().front();
    const QString demo = demoDatabase(sqlite, QStringLiteral("open_demo"));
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
    struct {
        QString adres;
        QString hatirlanan;
    } durumlar[] = {
        {QStringLiteral("postgresql://ali:s3cr3t@db.local:5433/icra?sslmode=require"),
         QStringLiteral("postgresql://ali@db.local:5433/icra?sslmode=require")},
        {QStringLiteral(
             "odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=ofis;UID=ali;PWD=s3cr3t;"
             "DATABASE=icra"),
         QStringLiteral("odbc:DRIVER={ODBC Driver 18 for SQL Server};SERVER=ofis;UID=ali;"
                        "DATABASE=icra")},
        {QStringLiteral("veri/icra.sqlite"),
         QDir::current().absoluteFilePath(QStringLiteral("veri/icra.sqlite"))},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(desk::hatirlanacakAdres(d.adres), d.hatirlanan);
}

}  // namespace
}  // namespace quv
