#include "CliSupport.h"
#include "PdfModulu.h"

#include "engine/SharedState.h"

#include <QCoreApplication>

#include <memory>

namespace quv::cli {
int batch(const QStringList& arguments);
int calc(const QStringList& arguments);
int caseFile(const QStringList& arguments);
int initDb(const QStringList& arguments);
int interest(const QStringList& arguments);
bool interestNeedsGui(int argc, char** argv);
int notifyRefresh(const QStringList& arguments);
int plan(const QStringList& arguments);
int reference(const QStringList& arguments);
int settingsFile(const QStringList& arguments);
int sms(const QStringList& arguments);
int statement(const QStringList& arguments);
bool statementNeedsGui(int argc, char** argv);
bool planNeedsGui(int argc, char** argv);
}  // namespace quv::cli

namespace {

const char* const kUsage =
    "Kullanım: quvhesap <komut> [seçenekler]\n"
    "\n"
    "Komutlar:\n"
    "  batch           --db <yol-veya-adres> [--foy-op OP --foy N [--foy N2]]\n"
    "                  [--takip-op OP --takip YYYYAAGG [--takip YYYYAAGG]] [--sonuc KOD]\n"
    "                  [--avukat KOD] [--hesap-tarihi YYYYAAGG] [--hesap] [--tebligat]\n"
    "                  [--shard K/N] [--resume] [--jobs N] [--block-size N]\n"
    "                  Seçilen föyleri toplu olarak günceller.\n"
    "  calc            --db <yol-veya-adres> --foy N [--date YYYYAAGG] [--save [--force]]\n"
    "                  [--no-run] [--tiered] [--official-only] [--json]  Föyü hesaplar.\n"
    "  case export     --db <yol-veya-adres> --foy N [--out DOSYA]\n"
    "  case import     --db <yol-veya-adres> DOSYA [--as N] [--replace]\n"
    "                  Bir föyü JSON föy belgesi olarak dışa/içe aktarır.\n"
    "  case schema     Föy belgesinin JSON şemasını yazar.\n"
    "  init-db         --db <yol-veya-adres>  Veritabanı tablolarını oluşturur ve resmî\n"
    "                  faiz tablolarını yükler.\n"
    "  interest        --principal A (--rate R | --table KOD [--yearly]) --start YYYYAAGG\n"
    "                  --date YYYYAAGG [--enforcement YYYYAAGG] [--interest-free B]\n"
    "                  [--debtors N] [--fees] [--fee-detail] [--days 360|365] [--detail]\n"
    "                  [--db <yol-veya-adres>] [--xlsx DOSYA] [--pdf DOSYA] [--json]\n"
    "                  Basit faiz hesabı yapar.\n"
    "  notify-refresh  --db <yol-veya-adres> [--foy N]    Tebligat takip bilgilerini tazeler.\n"
    "  plan            --db <yol-veya-adres> --foy N (--count K --first YYYYAAGG |\n"
    "                  --amount A --first YYYYAAGG | --manual YYYYAAGG=TUTAR ...)\n"
    "                  [--down-payment P] [--period N] [--unit gun|ay|yil] [--by-hand]\n"
    "                  [--no-interest] [--discount YÜZDE] [--rate R] [--last-into-previous]\n"
    "                  [--save-commitments --debtor KOD [--agenda] [--at-office]] [--json]\n"
    "                  [--pdf DOSYA]\n"
    "                  Ödeme planı hesaplar.\n"
    "  reference update --db <yol-veya-adres> [DOSYA]\n"
    "                  Programla gelen (ya da DOSYA'daki) resmî faiz tablolarının eksik\n"
    "                  satırlarını ekler; büronun girdiği satırlara dokunmaz.\n"
    "  settings export --db <yol-veya-adres> [--out DOSYA] [--with-secrets]\n"
    "  settings import --db <yol-veya-adres> DOSYA\n"
    "                  Büro ayarlarını (tarifeler, oranlar, kurlar...) JSON olarak aktarır.\n"
    "  settings schema Ayar belgesinin JSON şemasını yazar.\n"
    "  sms             --db <yol-veya-adres> --foy N --debtor KOD --number NUMARA\n"
    "                  (--text METİN | plan seçenekleri: --count K --first YYYYAAGG ...)\n"
    "                  Borçluya SMS gönderir (servis adresleri: QUV_SMS_BASIT_URL,\n"
    "                  QUV_SMS_TOKEN_URL).\n"
    "  statement       --db <yol-veya-adres> --foy N [--date YYYYAAGG] --pdf DOSYA\n"
    "                  Föyü hesaplar (kaydetmeden) ve hesap dökümünü PDF olarak yazar.\n"
    "\n"
    "Veritabanı: bir SQLite dosya yolu, postgresql://kullanici:sifre@sunucu:port/veritabani\n"
    "ya da odbc:<ODBC bağlantı metni>.";

int run(QStringList arguments) {
    const QString command = arguments.takeFirst();
    return quv::cli::komutuCalistir([&] {
        if (command == QStringLiteral("batch"))
            return quv::cli::batch(arguments);
        if (command == QStringLiteral("calc"))
            return quv::cli::calc(arguments);
        if (command == QStringLiteral("case"))
            return quv::cli::caseFile(arguments);
        if (command == QStringLiteral("settings"))
            return quv::cli::settingsFile(arguments);
        if (command == QStringLiteral("init-db"))
            return quv::cli::initDb(arguments);
        if (command == QStringLiteral("interest"))
            return quv::cli::interest(arguments);
        if (command == QStringLiteral("notify-refresh"))
            return quv::cli::notifyRefresh(arguments);
        if (command == QStringLiteral("plan"))
            return quv::cli::plan(arguments);
        if (command == QStringLiteral("reference"))
            return quv::cli::reference(arguments);
        if (command == QStringLiteral("sms"))
            return quv::cli::sms(arguments);
        if (command == QStringLiteral("statement"))
            return quv::cli::statement(arguments);
        quv::cli::printErr(QStringLiteral("Bilinmeyen komut: ") + command);
        quv::cli::printErr(QString::fromUtf8(kUsage));
        return quv::cli::ExitUsage;
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Only a run that lays out a PDF needs fonts, and with them a GUI application; it
    // uses the offscreen platform, so no display is needed.
    std::unique_ptr<QCoreApplication> app;
    if (quv::cli::interestNeedsGui(argc, argv) || quv::cli::planNeedsGui(argc, argv) ||
        quv::cli::statementNeedsGui(argc, argv))
        app = quv::cli::pdfUygulamasi(argc, argv);
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quvhesap"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == QStringLiteral("--help") ||
        arguments.first() == QStringLiteral("-h")) {
        quv::cli::printOut(QString::fromUtf8(kUsage));
        return arguments.isEmpty() ? quv::cli::ExitUsage : quv::cli::ExitOk;
    }
    int exitCode = run(arguments);
    // The connection closes while the application and its database drivers still exist.
    quv::shared().reset();
    return exitCode;
}
