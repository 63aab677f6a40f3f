<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>DecodeSnapshotRates</name>
    <message>
        <location filename="../rates/ratesSnapshotRows.cpp" line="+39"/>
        <source>The kept rates of the group are damaged.</source>
        <translation>Запазените тарифи на групата са повредени.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The kept rates of the group are of an unknown form.</source>
        <translation>Запазените тарифи на групата са в непознат вид.</translation>
    </message>
</context>
<context>
    <name>EConvertError</name>
    <message>
        <location filename="../service/ReplyValues.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ не е валидно цяло число</translation>
    </message>
    <message>
        <location filename="../service/decimalText.cpp" line="+67"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ не е валидно дробно число</translation>
    </message>
</context>
<context>
    <name>JournalKind</name>
    <message>
        <location filename="../journal/JournalKinds.cpp" line="+16"/>
        <source>Sign-in</source>
        <translation>Влизане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign-out</source>
        <translation>Излизане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Резервно копие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates fetched</source>
        <translation>Изтеглени тарифи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All rates changed</source>
        <translation>Променени всички тарифи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates change undone</source>
        <translation>Отменена промяна на тарифите</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates recalculated</source>
        <translation>Преизчислени тарифи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate edited</source>
        <translation>Редактирана тарифа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group added</source>
        <translation>Добавена група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group changed</source>
        <translation>Променена група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group deleted</source>
        <translation>Изтрита група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator added</source>
        <translation>Добавен оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator changed</source>
        <translation>Променен оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator made inactive</source>
        <translation>Операторът е направен неактивен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator deleted</source>
        <translation>Изтрит оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options saved</source>
        <translation>Запазени настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit or top-up</source>
        <translation>Депозит или доплащане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment</source>
        <translation>Плащане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount</source>
        <translation>Отстъпка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment voided</source>
        <translation>Анулирано плащане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment refunded</source>
        <translation>Върнато плащане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item added</source>
        <translation>Добавен допълнителен артикул</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item changed</source>
        <translation>Променен допълнителен артикул</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item removed</source>
        <translation>Премахнат допълнителен артикул</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift closed with a count</source>
        <translation>Смяна, приключена с преброяване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held call billed</source>
        <translation>Задържан разговор таксуван</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held call dismissed</source>
        <translation>Задържан разговор отхвърлен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call to a flagged number</source>
        <translation>Разговор с отбелязан номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth stopped for a flagged call</source>
        <translation>Кабина, спряна заради отбелязан разговор</translation>
    </message>
</context>
<context>
    <name>ReplaceRates</name>
    <message>
        <location filename="../rates/ratesReplacement.cpp" line="+194"/>
        <source>%1 kept, %2 changed, %3 new, %4 removed</source>
        <translation>%1 запазени, %2 променени, %3 нови, %4 премахнати</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+47"/>
        <source>Dialnook keeps its lock in a folder of its user&apos;s own, and %1 is not: it is a link, another user&apos;s, or open to others. Remove it, or make it a folder of yours alone (chmod 700), and start Dialnook again.</source>
        <translation>Dialnook пази заключването си в папка, която е само на неговия потребител, а %1 не е такава: тя е връзка, на друг потребител или е отворена за други. Премахнете я или я направете папка само ваша (chmod 700) и стартирайте Dialnook отново.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dialnook cannot write its lock %1: %2.</source>
        <translation>Dialnook не може да запише заключването си %1: %2.</translation>
    </message>
</context>
<context>
    <name>TBackupDatabase</name>
    <message>
        <location filename="../app/backupDatabase.cpp" line="+17"/>
        <source>Back up database</source>
        <translation>Резервно копие на базата данни</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Firebird backups (*.fbk)</source>
        <translation>Резервни копия на Firebird (*.fbk)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backing up the database…</source>
        <translation>Създаване на резервно копие на базата данни…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The database was not backed up, and no backup file was written. Check that the folder exists and has room, then back up again.</source>
        <translation>Не е създадено резервно копие на базата данни и не е записан файл. Проверете дали папката съществува и има място, след това опитайте отново.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The database was backed up to %1</source>
        <translation>Резервното копие на базата данни е записано в %1</translation>
    </message>
</context>
<context>
    <name>TBooth</name>
    <message>
        <location filename="../booths/booth.cpp" line="+63"/>
        <source>State:</source>
        <translation>Състояние:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country:</source>
        <translation>Държава:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session time:</source>
        <translation>Време на сесията:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Free</source>
        <translation>Свободна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use</source>
        <translation>Заета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In call</source>
        <translation>В разговор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Изключена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Stop not stored</source>
        <translation>Спирането не е записано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop not finished</source>
        <translation>Спирането не е завършено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-stop retrying</source>
        <translation>Автоспиране: нов опит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start not confirmed</source>
        <translation>Стартът не е потвърден</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n call(s) held</source>
        <translation>
            <numerusform>%n задържан разговор</numerusform>
            <numerusform>%n задържани разговора</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoothFlows</name>
    <message>
        <location filename="../booths/boothFlows.cpp" line="+107"/>
        <source>Start booth %1?</source>
        <translation>Да се стартира ли кабина %1?</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1 is no longer free at the service. Nothing was started here.</source>
        <translation>%1 вече не е свободна в услугата. Тук нищо не е пуснато.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was started at another counter: its tile now shows that customer&apos;s session. Nothing was started here.</source>
        <translation>%1 е пусната на друга каса: плочката ѝ вече показва сесията на онзи клиент. Тук нищо не е пуснато.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The deposit of %1 for %2 was not taken: give it back to the customer.</source>
        <translation>Депозитът от %1 за %2 не е взет: върнете го на клиента.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 has a session open at another counter: its tile now shows that one.</source>
        <translation>%1 има сесия, отворена на друга каса: плочката ѝ вече показва нея.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The deposit of %1 is more than the provider&apos;s credit left (%2 €): the calls may be cut off before the deposit is used up. Start booth %3 all the same?</source>
        <translation>Депозитът от %1 е по-голям от оставащия кредит при доставчика (%2 €): разговорите може да бъдат прекъснати, преди депозитът да се изчерпи. Да се стартира ли кабина %3 въпреки това?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The session of %1 was stopped meanwhile: the deposit of %2 was not taken. Give it back to the customer.</source>
        <translation>Междувременно сесията на %1 е спряна: депозитът от %2 не е взет. Върнете го на клиента.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The deposit of %1 for %2 was not stored: %3<byte value="xd"/>
Try again? If not, give the money back to the customer: it is recorded nowhere.</source>
        <translation>Депозитът от %1 за %2 не е записан: %3<byte value="xd"/>
Да се опита ли отново? Ако не, върнете парите на клиента: те не са записани никъде.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Only a prepaid booth in use can be topped up.</source>
        <translation>Депозитът може да се допълва само на заета предплатена кабина.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You cannot stop %1 right now: a call is running. Stop it when the call has ended.</source>
        <translation>%1 не може да бъде спряна в момента: тече разговор. Спрете я, когато разговорът приключи.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot stop %1 right now: the service does not show it in use.</source>
        <translation>%1 не може да бъде спряна в момента: услугата не я показва като заета.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop booth %1?</source>
        <translation>Да се спре ли кабина %1?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The calls of %1 could not be sorted out: %2<byte value="xd"/>
Click the booth again to finish its stop.</source>
        <translation>Разговорите на %1 не могат да бъдат разпределени: %2<byte value="xd"/>
Щракнете отново върху кабината, за да завършите спирането ѝ.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 was not stopped: %2</source>
        <translation>%1 не е спряна: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was stopped at another counter meanwhile. Nothing was stopped here; the tile shows what the booth holds now.</source>
        <translation>Междувременно %1 е спряна на друга каса. Тук нищо не е спряно; плочката показва какво има сега в кабината.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is being stopped at another counter. Nothing was stopped here.</source>
        <translation>%1 се спира на друга каса. Тук нищо не е спряно.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The calls of %1 could not be priced: %2<byte value="xd"/>
Click the booth again to store them.</source>
        <translation>Разговорите на %1 не могат да бъдат таксувани: %2<byte value="xd"/>
Щракнете отново върху кабината, за да ги запишете.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The calls of %1 are not stored: %2<byte value="xd"/>
Nothing of this stop was stored. Click the booth again to store them.</source>
        <translation>Разговорите на %1 не са записани: %2<byte value="xd"/>
Нищо от това спиране не е записано. Щракнете отново върху кабината, за да ги запишете.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Deleted session: unknown SessionID!</source>
        <translation>Изтрита сесия: неизвестен SessionID!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corrupted session, deleted.</source>
        <translation>Повредена сесия, изтрита.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 had no open session of its own: its calls are stored in a new session.</source>
        <translation>%1 нямаше своя отворена сесия: разговорите ѝ са записани в нова сесия.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 was stopped while nobody was signed in. Its checkout waits in the calls window: sign in and take the payment there.</source>
        <translation>%1 е спряна, докато никой не е бил влязъл. Разплащането ѝ чака в прозореца Разговори: влезте и приемете плащането там.</translation>
    </message>
    <message numerus="yes">
        <location filename="../booths/heldCallsMessage.cpp" line="+12"/>
        <source>%n call(s) of %1 are held and not billed: %2. An administrator bills or dismisses them in the Calls window.</source>
        <translation>
            <numerusform>%n разговор на %1 е задържан и не е таксуван: %2. Администратор го таксува или отхвърля в прозореца „Разговори“.</numerusform>
            <numerusform>%n разговора на %1 са задържани и не са таксувани: %2. Администратор ги таксува или отхвърля в прозореца „Разговори“.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoothLive</name>
    <message>
        <location filename="../booths/boothLive.cpp" line="+20"/>
        <source>%1 %2/min</source>
        <translation>%1 %2/мин</translation>
    </message>
</context>
<context>
    <name>TCallDetail</name>
    <message>
        <location filename="../history/callDetail.cpp" line="+53"/>
        <source>The call is no longer in the database.</source>
        <translation>Разговорът вече не е в базата данни.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>grace time %1 s, first step %2 s, further steps %3 s</source>
        <translation>гратисно време %1 с, първа стъпка %2 с, следващи стъпки %3 с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Within the grace time: not billed by length (%1).</source>
        <translation>В рамките на гратисното време: без такса за продължителност (%1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Billed with other settings than today&apos;s (%1).</source>
        <translation>Таксуван с други настройки от днешните (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Special billing, every started minute in full: %1 × 60 s (%2).</source>
        <translation>Специално таксуване, всяка започната минута изцяло: %1 × 60 с (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Past the grace time, the first step and every started further step in full: %1 s + %2 × %3 s (%4).</source>
        <translation>След гратисното време първата стъпка и всяка започната следваща стъпка изцяло: %1 с + %2 × %3 с (%4).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Call detail</source>
        <translation>Подробности за разговора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth:</source>
        <translation>Кабина:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected:</source>
        <translation>Свързан:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Продължителност:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billed length:</source>
        <translation>Таксувана продължителност:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How:</source>
        <translation>Как:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate:</source>
        <translation>Тарифа:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 a minute</source>
        <translation>%1 на минута</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge for the billed length:</source>
        <translation>Такса за таксуваната продължителност:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee:</source>
        <translation>Такса за свързване:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VAT:</source>
        <translation>ДДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total:</source>
        <translation>Общо:</translation>
    </message>
</context>
<context>
    <name>TCounterOptions</name>
    <message>
        <location filename="../options/counterOptions.cpp" line="+17"/>
        <source> Counter </source>
        <translation> Каса </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pr&amp;epaid booths: ask a deposit at every start</source>
        <translation>Пре&amp;дплатени кабини: искане на депозит при всяко стартиране</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop a booth when &amp;its deposit is used up</source>
        <translation>Спиране на кабината, когато депозитът ѝ се из&amp;черпа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;heckout after a stop: extras, amount paid and change</source>
        <translation>Разпла&amp;щане след спиране: доп. артикули, платена сума и ресто</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round the total up to</source>
        <translation>Закръгляне на сумата нагоре до</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largest discount</source>
        <translation>Най-голяма отстъпка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the booths &amp;window after signing in</source>
        <translation>Отваряне на прозореца с каби&amp;ните след влизане</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xtra items...</source>
        <translation>Допълнителни артик&amp;ули...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Round the &amp;total up to:</source>
        <translation>Закръ&amp;гляне на сумата нагоре до:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Largest &amp;discount:</source>
        <translation>Най-голяма &amp;отстъпка:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>% of the calls and extras (0: none)</source>
        <translation>% от разговорите и допълнителните артикули (0: без)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Largest discount: type a percentage from 0 to 100.</source>
        <translation>Най-голяма отстъпка: въведете процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round the total up to: choose one of the steps offered.</source>
        <translation>Закръгляне на сумата нагоре до: изберете една от предложените стъпки.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping a booth when its deposit is used up needs prepaid booths.</source>
        <translation>Спирането на кабина при изчерпан депозит изисква предплатени кабини.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Stop a booth at once that calls a premium-rate, shared-cost or satellite number</source>
        <translation>Спиране на кабината веднага щом набере номер с добавена стойност, споделена цена или сателитен</translation>
    </message>
</context>
<context>
    <name>TCreditWarningOptions</name>
    <message>
        <location filename="../options/creditWarningOptions.cpp" line="+17"/>
        <source> Provider&apos;s credit </source>
        <translation> Кредит при доставчика </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warn when the credit left falls to</source>
        <translation>Предупреждение, когато оставащият кредит падне до</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Warn when the credit left falls to:</source>
        <translation>&amp;Предупреждение, когато оставащият кредит падне до:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>€ (0: no warning)</source>
        <translation>€ (0: без предупреждение)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Warn when the credit left falls to: type 0 or a positive amount in euro.</source>
        <translation>Предупреждение, когато оставащият кредит падне до: въведете 0 или положителна сума в евро.</translation>
    </message>
</context>
<context>
    <name>TCustomerDisplayChoice</name>
    <message>
        <location filename="../options/customerDisplayChoice.cpp" line="+23"/>
        <source> Customer display </source>
        <translation> Дисплей за клиента </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a window</source>
        <translation>В прозорец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen</source>
        <translation>На цял екран</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A screen beside the counter&apos;s</source>
        <translation>Екран до този на касата</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sh&amp;ow:</source>
        <translation>Диспле&amp;й:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on &amp;screen:</source>
        <translation>Екран&amp;ът:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Pole display (CD5220) on device:</source>
        <translation>Дисплей на &amp;стойка (CD5220) на устройство:</translation>
    </message>
</context>
<context>
    <name>TDestination</name>
    <message>
        <location filename="../shop/destination.cpp" line="+24"/>
        <source>fixed line</source>
        <translation>стационарен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mobile</source>
        <translation>мобилен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fixed line or mobile</source>
        <translation>стационарен или мобилен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toll free</source>
        <translation>безплатен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>premium rate</source>
        <translation>с добавена стойност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shared cost</source>
        <translation>споделена цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>internet telephony</source>
        <translation>интернет телефония</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>personal number</source>
        <translation>личен номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pager</source>
        <translation>пейджър</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>company number</source>
        <translation>фирмен номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voicemail</source>
        <translation>гласова поща</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Premium rate</source>
        <translation>Добавена стойност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared cost</source>
        <translation>Споделена цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+41"/>
        <source>Satellite</source>
        <translation>Сателитен</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>+1, not US/Canada</source>
        <translation>+1, не САЩ/Канада</translation>
    </message>
</context>
<context>
    <name>TExtrasPicker</name>
    <message>
        <location filename="../history/extrasPicker.cpp" line="+16"/>
        <source>Extra items</source>
        <translation>Допълнителни артикули</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 (%3 + VAT %4 %)</source>
        <translation>%1 %2 (%3 + ДДС %4 %)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quantity of %1</source>
        <translation>Количество на %1</translation>
    </message>
</context>
<context>
    <name>TFirebirdLockFolder</name>
    <message>
        <location filename="../app/firebirdLockFolder.cpp" line="+24"/>
        <source>The database engine keeps its locks in a folder of its user&apos;s own, and %1 is not one: remove it, or make it a folder of yours alone (chmod 700), and start again.</source>
        <translation>Ядрото на базата данни пази заключванията си в папка само на своя потребител, а %1 не е такава: премахнете я или я направете папка само ваша (chmod 700) и стартирайте отново.</translation>
    </message>
</context>
<context>
    <name>TFormPost</name>
    <message>
        <location filename="../service/FormPost.cpp" line="+18"/>
        <source>invalid service address</source>
        <translation>невалиден адрес на услугата</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>malformed reply: larger than %1 bytes</source>
        <translation>повреден отговор: по-голям от %1 байта</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no progress for %1 s, the request was abandoned</source>
        <translation>няма обмен на данни от %1 сек., заявката е прекратена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no complete reply within %1 s, the request was abandoned</source>
        <translation>няма пълен отговор в рамките на %1 сек., заявката е прекратена</translation>
    </message>
</context>
<context>
    <name>THeldCalls</name>
    <message>
        <location filename="../shop/heldCallDecisions.cpp" line="+34"/>
        <source>This call was billed or dismissed meanwhile; the list shows it now.</source>
        <translation>Междувременно този разговор е таксуван или отхвърлен; списъкът вече го показва.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>session %1, call to %2 at %3, %4 EUR if billed</source>
        <translation>сесия %1, разговор с %2 в %3, %4 EUR при таксуване</translation>
    </message>
</context>
<context>
    <name>THeldCallsView</name>
    <message>
        <location filename="../history/HeldCallsView.cpp" line="+50"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called number</source>
        <translation>Набран номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length (s)</source>
        <translation>Продължителност (сек.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held because</source>
        <translation>Задържан, защото</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>Purchasing price</source>
        <translation>Покупна цена</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+83"/>
        <source>Total if billed</source>
        <translation>Сума при таксуване</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Decision</source>
        <translation>Решение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By</source>
        <translation>От</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Кога</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>billed</source>
        <translation>таксуван</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dismissed</source>
        <translation>отхвърлен</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Bill held call</source>
        <translation>&amp;Таксуване на задържан разговор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Dismiss held call</source>
        <translation>&amp;Отхвърляне на задържан разговор</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The call to %1 of %2 (%3)</source>
        <translation>Разговорът до %1 от %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is added to its session&apos;s bill. Bill it?</source>
        <translation>%1 ще бъде добавен към сметката на сесията си. Да се таксува ли?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is never billed. Dismiss it?</source>
        <translation>%1 никога няма да бъде таксуван. Да се отхвърли ли?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was decided: %1</source>
        <translation>Нищо не е решено: %1</translation>
    </message>
</context>
<context>
    <name>THeldReason</name>
    <message>
        <location filename="../shop/heldReason.cpp" line="+8"/>
        <source>negative length</source>
        <translation>отрицателна продължителност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>longer than its rental</source>
        <translation>по-дълъг от наемането</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connected outside its rental</source>
        <translation>свързан извън наемането</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negative service cost</source>
        <translation>отрицателна цена от услугата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a cost that is not a finite amount</source>
        <translation>цена, която не е крайна сума</translation>
    </message>
</context>
<context>
    <name>TInvoiceTemplate</name>
    <message>
        <location filename="../shop/invoiceTemplate.cpp" line="+18"/>
        <source>The invoice template &quot;%1&quot; is not in &quot;%2&quot;.</source>
        <translation>Шаблонът за фактура „%1“ не е в „%2“.</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <location filename="../options/languageChoice.cpp" line="+17"/>
        <source>System language</source>
        <translation>Езикът на системата</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The new language is used from the next start of Dialnook.</source>
        <translation>Новият език ще се използва от следващото стартиране на Dialnook.</translation>
    </message>
</context>
<context>
    <name>TLiveTiles</name>
    <message numerus="yes">
        <location filename="../booths/liveTiles.cpp" line="+210"/>
        <source>≈ %1 %2, calls: %n</source>
        <translation>
            <numerusform>≈ %1 %2, разговори: %n</numerusform>
            <numerusform>≈ %1 %2, разговори: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left: %1 %2</source>
        <translation>Остават: %1 %2</translation>
    </message>
</context>
<context>
    <name>TPeriodPicker</name>
    <message>
        <location filename="../history/PeriodPicker.cpp" line="+12"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>To: choose a day on or after the From day (%1).</source>
        <translation>До: изберете ден, не по-ранен от началния (%1).</translation>
    </message>
</context>
<context>
    <name>TPoleDisplay</name>
    <message>
        <location filename="../booths/poleDisplay.cpp" line="+52"/>
        <source>The pole display on &quot;%1&quot; shows nothing: %2.<byte value="xd"/>
Check that it is plugged in, or choose its device again in Options, Counter.</source>
        <translation>Дисплеят на стойка на &quot;%1&quot; не показва нищо: %2.<byte value="xd"/>
Проверете дали е включен или изберете устройството му отново в Настройки, Каса.</translation>
    </message>
</context>
<context>
    <name>TReceiptPrinter</name>
    <message>
        <location filename="../shop/receiptPrinter.cpp" line="+73"/>
        <source>The receipt printer &quot;%1&quot; did not take the receipt: %2.<byte value="xd"/>
Check that it is on, has paper and is connected, or choose it again in Options, Invoice.</source>
        <translation>Касовият принтер „%1“ не прие бележката: %2.<byte value="xd"/>
Проверете дали е включен, има ли хартия и е ли свързан, или го изберете отново в Настройки, Фактура.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The payment is stored, but the cash drawer did not open: the receipt printer &quot;%1&quot; did not answer (%2). Open the drawer with its key.</source>
        <translation>Плащането е записано, но касовото чекмедже не се отвори: касовият принтер „%1“ не отговори (%2). Отворете чекмеджето с ключа му.</translation>
    </message>
</context>
<context>
    <name>TReceiptPrinterOptions</name>
    <message>
        <location filename="../options/receiptPrinterOptions.cpp" line="+30"/>
        <source> Receipt printer </source>
        <translation> Касов принтер </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None: print through the preview</source>
        <translation>Няма: печат през прегледа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUPS queue, raw</source>
        <translation>Опашка на CUPS, без обработка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network printer, port 9100</source>
        <translation>Мрежов принтер, порт 9100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device file</source>
        <translation>Файл на устройство</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Address:</source>
        <translation>Адр&amp;ес:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>80 mm</source>
        <translation>80 мм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>58 mm</source>
        <translation>58 мм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll width</source>
        <translation>Ширина на ролката</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the cash dra&amp;wer at each payment</source>
        <translation>Отваряй касовото &amp;чекмедже при всяко плащане</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pin 2</source>
        <translation>извод 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pin 5</source>
        <translation>извод 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawer pin</source>
        <translation>Извод на чекмеджето</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawer pulse</source>
        <translation>Импулс към чекмеджето</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause after the pulse</source>
        <translation>Пауза след импулса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;rinter:</source>
        <translation>П&amp;ринтер:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>pulse</source>
        <translation>импулс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the queue&apos;s name, for example receipts</source>
        <translation>името на опашката, например receipts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host or host:port, for example 192.168.1.50</source>
        <translation>хост или хост:порт, например 192.168.1.50</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type the receipt printer&apos;s address: %1.</source>
        <translation>Въведете адреса на касовия принтер: %1.</translation>
    </message>
</context>
<context>
    <name>TReplyDocument</name>
    <message>
        <location filename="../service/ReplyDocument.cpp" line="+65"/>
        <source>%1 at offset %2</source>
        <translation>%1 при отместване %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>no document</source>
        <translation>няма документ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is not absolute</source>
        <translation>пътят не е абсолютен</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>there is no element %1</source>
        <translation>няма елемент %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>invalid step &apos;%1&apos;</source>
        <translation>невалидна стъпка „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no element &apos;%1&apos;</source>
        <translation>няма елемент „%1“</translation>
    </message>
</context>
<context>
    <name>TSchemaUpgrade</name>
    <message>
        <location filename="../app/schemaUpgrade.cpp" line="+95"/>
        <source>Cannot make the folder %1.</source>
        <translation>Папката %1 не може да бъде създадена.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This shop&apos;s database was made or upgraded by a newer Dialnook (schema version %1); this program knows versions up to %2. Install the newer Dialnook to open it.</source>
        <translation>Базата данни на магазина е създадена или обновена с по-нова версия на Dialnook (версия на схемата %1); тази програма познава версии до %2. Инсталирайте по-новия Dialnook, за да я отворите.</translation>
    </message>
</context>
<context>
    <name>TShiftReport</name>
    <message>
        <location filename="../history/shiftReport.cpp" line="+24"/>
        <source>Shift report</source>
        <translation>Отчет на смяната</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shift %1 of %2</source>
        <translation>Смяна %1 на %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the operator&apos;s first money</source>
        <translation>първите пари на оператора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>Приключена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open, up to</source>
        <translation>Отворена, до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls billed</source>
        <translation>Таксувани разговори</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Money in %1</source>
        <translation>Пари в %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter sales without a booth</source>
        <translation>Продажби на касата без кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Допълнителни артикули</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Закръгляне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discounts given</source>
        <translation>Дадени отстъпки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid less change</source>
        <translation>Платено без рестото</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits held</source>
        <translation>Взети депозити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits given back</source>
        <translation>Върнати депозити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voids</source>
        <translation>Анулирания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Given back by voids</source>
        <translation>Върнато с анулирания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunds</source>
        <translation>Връщания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Given back by refunds</source>
        <translation>Върнато с връщания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expected in the drawer</source>
        <translation>Очаквано в касата</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The count in %1</source>
        <translation>Преброяването в %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected</source>
        <translation>Очаквано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counted</source>
        <translation>Преброено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference</source>
        <translation>Разлика</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not counted yet</source>
        <translation>Още не е преброена</translation>
    </message>
</context>
<context>
    <name>TShopFolder</name>
    <message>
        <location filename="../app/shopFolder.cpp" line="+48"/>
        <source>The shop folder %1 does not exist. Make a shop with: dialnook-new-shop DIR</source>
        <translation>Папката на магазина %1 не съществува. Създайте магазин с: dialnook-new-shop DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shop folder %1 belongs to another user. Dialnook serves only a shop of its user&apos;s own: start it as that user, or make a shop of yours with: dialnook-new-shop DIR</source>
        <translation>Папката на магазина %1 принадлежи на друг потребител. Dialnook обслужва само магазин на своя потребител: стартирайте го като този потребител или създайте свой магазин с: dialnook-new-shop DIR</translation>
    </message>
</context>
<context>
    <name>TShopsSummary</name>
    <message>
        <location filename="../reports/ShopsSummary.cpp" line="+46"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Сесии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billed minutes</source>
        <translation>Таксувани минути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takings</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VAT</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchasing cost</source>
        <translation>Покупна стойност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin</source>
        <translation>Надценка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other s&amp;hops…</source>
        <translation>Други &amp;магазини…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This shop</source>
        <translation>Този магазин</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the shops&apos; takings…</source>
        <translation>Четене на оборота на магазините…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not reached, left out of the sums: %1.</source>
        <translation>Недостъпни, извън сборовете: %1.</translation>
    </message>
</context>
<context>
    <name>TTemplateChoice</name>
    <message>
        <location filename="../options/templateChoice.cpp" line="+27"/>
        <source>Browse...</source>
        <translation>Преглед...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Invoice template</source>
        <translation>Шаблон за фактура</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RTF documents (*.rtf)</source>
        <translation>RTF документи (*.rtf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
</context>
<context>
    <name>TThermalReceipt</name>
    <message>
        <location filename="../history/thermalReceipt.cpp" line="+72"/>
        <source>RECEIPT COPY</source>
        <translation>БЕЛЕЖКА КОПИЕ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RECEIPT</source>
        <translation>БЕЛЕЖКА</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No. %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Booth: %1</source>
        <translation>Кабина: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Operator: %1</source>
        <translation>Оператор: %1</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Start: %1</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop: %1</source>
        <translation>Край: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number, destination</source>
        <translation>Номер, направление</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Времетраене</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Calls: %1</source>
        <translation>Разговори: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sold: %1</source>
        <translation>Продадено: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TOTAL: %1</source>
        <translation>ОБЩО: %1</translation>
    </message>
</context>
<context>
    <name>TUpgradeAtStart</name>
    <message>
        <location filename="../app/upgradeAtStart.cpp" line="+20"/>
        <source>The version of the shop&apos;s database cannot be read, so Dialnook closes. Check that the database server is running, then start Dialnook again.</source>
        <translation>Версията на базата данни на магазина не може да бъде прочетена, затова Dialnook се затваря. Проверете дали сървърът на базата данни работи, след това стартирайте Dialnook отново.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This shop&apos;s database is of an older version (%1) than this program (%2) and must be upgraded first. Ask an administrator to start Dialnook and sign in: the upgrade then runs after a backup. Nothing was changed.</source>
        <translation>Базата данни на магазина е от по-стара версия (%1) от тази програма (%2) и трябва първо да бъде обновена. Помолете администратор да стартира Dialnook и да влезе: обновяването ще се изпълни след резервно копие. Нищо не е променено.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backing up the database before its upgrade…</source>
        <translation>Създаване на резервно копие на базата данни преди обновяването…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database was not upgraded: the backup that must come first failed, so nothing was changed. Make room or fix the folder and start Dialnook again.</source>
        <translation>Базата данни не е обновена: резервното копие, което трябва да се създаде първо, не успя, затова нищо не е променено. Освободете място или поправете папката и стартирайте Dialnook отново.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrading the database…</source>
        <translation>Обновяване на базата данни…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrading the database to version %1 failed, and nothing of that step was kept: the database is at version %2. The backup taken before the upgrade is %3.</source>
        <translation>Обновяването на базата данни до версия %1 не успя и нищо от тази стъпка не е запазено: базата данни е на версия %2. Резервното копие отпреди обновяването е %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The upgrade was not written into the journal.</source>
        <translation>Обновяването не беше записано в дневника.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was upgraded to version %1. The backup taken before the upgrade is %2.</source>
        <translation>Базата данни е обновена до версия %1. Резервното копие отпреди обновяването е %2.</translation>
    </message>
</context>
<context>
    <name>TXMLRPC</name>
    <message>
        <location filename="../service/XMLRPC.cpp" line="+72"/>
        <source>not authorized</source>
        <translation>няма вход в услугата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Busy.</source>
        <translation>Заето.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>response not ok</source>
        <translation>отговор с грешка</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <location filename="../app/about.cpp" line="+12"/>
        <location line="+19"/>
        <source>About Dialnook</source>
        <translation>За Dialnook</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>GNU LGPL version 3; Qt Charts: GNU GPL version 3</source>
        <translation>GNU LGPL версия 3; Qt Charts: GNU GPL версия 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unicode License</source>
        <translation>Лиценз на Unicode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>База данни: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libraries and their licences:</source>
        <translation>Библиотеки и техните лицензи:</translation>
    </message>
</context>
<context>
    <name>TfBooths</name>
    <message>
        <location filename="../booths/booths.cpp" line="+587"/>
        <source>The stop did not go through.</source>
        <translation>Спирането не успя.</translation>
    </message>
    <message>
        <location line="-530"/>
        <location line="+61"/>
        <location filename="../booths/boothsContainer.cpp" line="+26"/>
        <source>Booths</source>
        <translation>Кабини</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Опресни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counter &amp;sale...</source>
        <translation>&amp;Продажба на касата...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Credit:</source>
        <translation>Кредит:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit limit:</source>
        <translation>Кредитен лимит:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The calls of the booths could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Разговорите на кабините не могат да бъдат прочетени от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The telephony service did not send the list of booths, so none is shown. Check the connection to the service, then open the window again.</source>
        <translation>Телефонната услуга не изпрати списъка с кабини, затова не е показана нито една. Проверете връзката с услугата, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The telephony service did not make the free booths ready. They are shown; if one does not start, open the window again.</source>
        <translation>Телефонната услуга не подготви свободните кабини. Те са показани; ако някоя не стартира, отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The booths&apos; open sessions could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Отворените сесии на кабините не могат да бъдат прочетени от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Booth not found, session deleted.</source>
        <translation>Кабината не е намерена, сесията е изтрита.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Credit: </source>
        <translation>Кредит: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit limit: </source>
        <translation>Кредитен лимит: </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The provider&apos;s credit left is down to %1. Top the account up before the booths&apos; calls are cut off.</source>
        <translation>Оставащият кредит при доставчика спадна до %1. Заредете сметката, преди разговорите в кабините да бъдат прекъснати.</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>&amp;Top up deposit...</source>
        <translation>&amp;Допълване на депозита...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The deposit of %1 is used up.</source>
        <translation>Депозитът на %1 е изчерпан.</translation>
    </message>
    <message>
        <location filename="../booths/callPricing.cpp" line="+96"/>
        <source>Unable to find rate for number: </source>
        <translation>Не е намерена тарифа за номер: </translation>
    </message>
    <message>
        <location filename="../booths/serviceTrouble.cpp" line="+11"/>
        <source>The telephony service did not answer (HTTP %1). The booths keep their state; the program tries again at the next refresh.</source>
        <translation>Телефонната услуга не отговори (HTTP %1). Кабините запазват състоянието си; програмата ще опита отново при следващото опресняване.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The telephony service did not answer. The booths keep their state; the program tries again at the next refresh.</source>
        <translation>Телефонната услуга не отговори. Кабините запазват състоянието си; програмата ще опита отново при следващото опресняване.</translation>
    </message>
    <message>
        <location filename="../booths/booths.cpp" line="-449"/>
        <source>&amp;Price of a call...</source>
        <translation>&amp;Цена на разговор...</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>%1 was stopped: it called %2 (%3).</source>
        <translation>%1 беше спряна: набра %2 (%3).</translation>
    </message>
    <message>
        <location filename="../booths/closeQuestion.cpp" line="+14"/>
        <source>Booths in use: %1. They keep running while Dialnook is closed and are taken back when the booths window opens next.</source>
        <translation>Заети кабини: %1. Те продължават да работят, докато Dialnook е затворен, и се поемат отново при следващото отваряне на прозореца с кабините.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booths in use: %1. They keep running while the booths window is closed and are taken back when it opens next.</source>
        <translation>Заети кабини: %1. Те продължават да работят, докато прозорецът с кабините е затворен, и се поемат отново, когато той се отвори.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stops of %1 are not finished; they are finished when the booths window opens again.</source>
        <translation>Спиранията на %1 не са завършени; те ще бъдат завършени, когато прозорецът с кабините се отвори отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close anyway?</source>
        <translation>Да се затвори ли въпреки това?</translation>
    </message>
    <message>
        <location filename="../booths/creditAheadText.cpp" line="+21"/>
        <source>Credit is used up</source>
        <translation>Кредитът е изчерпан</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Credit lasts more than a week</source>
        <translation>Кредитът стига за повече от седмица</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Credit lasts until about %1</source>
        <translation>Кредитът стига до около %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit lasts until about %1 %2</source>
        <translation>Кредитът стига до около %1 %2</translation>
    </message>
</context>
<context>
    <name>TfCalls</name>
    <message>
        <location filename="../history/Calls.cpp" line="+113"/>
        <location line="+24"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+16"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Stop</source>
        <translation>Край</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+138"/>
        <location line="+110"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="-247"/>
        <location line="+31"/>
        <source>Total cost</source>
        <translation>Обща сума</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Paid</source>
        <translation>Платено</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Called number</source>
        <translation>Набран номер</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Length</source>
        <translation>Продължителност</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Purchasing price</source>
        <translation>Покупна цена</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Bill length</source>
        <translation>Таксувано време</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Selling price</source>
        <translation>Продажна цена</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Connection fee</source>
        <translation>Такса за свързване</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>VAT</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Total</source>
        <translation>Общо</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>&amp;Print invoice</source>
        <translation>&amp;Печат на фактура</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take payment</source>
        <translation>Приемане на пл&amp;ащане</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Експорт в Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Работна книга на Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлове на Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Опресни</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show prices in:</source>
        <translation>Цени в:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местна</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Search number or destination</source>
        <translation>Търсене по номер или направление</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Grouped</source>
        <translation>Групирано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ungrouped</source>
        <translation>Негрупирано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held</source>
        <translation>Задържани</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>This session is paid already.</source>
        <translation>Тази сесия вече е платена.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вече съществува. Да бъде ли заменен?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting to %1…</source>
        <translation>Експортиране в %1…</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+16"/>
        <source>Country and place</source>
        <translation>Държава и място</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Call &amp;detail</source>
        <translation>&amp;Детайли</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Call detail</source>
        <translation>Подробности за разговора</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The calls are saved in %1.</source>
        <translation>Разговорите са записани в %1.</translation>
    </message>
</context>
<context>
    <name>TfCashUp</name>
    <message>
        <location filename="../history/CashUp.cpp" line="+34"/>
        <source>Close shift</source>
        <translation>Приключване на смяната</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count the cash in the drawer and type what it holds, or count it note by note and coin by coin.</source>
        <translation>Пребройте парите в касата и въведете колко има в нея или ги пребройте по банкноти и монети.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count by &amp;notes and coins</source>
        <translation>Броене по &amp;банкноти и монети</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pieces of %1</source>
        <translation>Брой по %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cash counted</source>
        <translation>Преброени пари</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash &amp;counted, %1:</source>
        <translation>&amp;Преброени пари, %1:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Nobody is signed in: a shift is closed by the operator whose shift it is.</source>
        <translation>Никой не е влязъл: смяната се приключва от оператора, чиято е тя.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cash counted must be 0 or a positive amount of %1.</source>
        <translation>Преброените пари трябва да са 0 или положителна сума в %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The count was not stored: %1<byte value="xd"/>
The shift stays open; count again.</source>
        <translation>Преброяването не е записано: %1<byte value="xd"/>
Смяната остава отворена; пребройте отново.</translation>
    </message>
</context>
<context>
    <name>TfCheckout</name>
    <message>
        <location filename="../history/Checkout.cpp" line="+65"/>
        <source>Checkout: %1</source>
        <translation>Разплащане: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calls:</source>
        <translation>Разговори:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extra items:</source>
        <translation>Допълнителни артикули:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras:</source>
        <translation>Доп. артикули:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discount</source>
        <translation>Отстъпка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discount as</source>
        <translation>Отстъпка като</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none allowed</source>
        <translation>не се разрешава</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Discount:</source>
        <translation>&amp;Отстъпка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount given:</source>
        <translation>Дадена отстъпка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding:</source>
        <translation>Закръгляне:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due:</source>
        <translation>Дължима сума:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit taken:</source>
        <translation>Взет депозит:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To pay:</source>
        <translation>Остава за плащане:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount paid</source>
        <translation>Платена сума</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount paid, %1:</source>
        <translation>Платена сума, %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change:</source>
        <translation>Ресто:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Pay</source>
        <translation>&amp;Плати</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Discount: type a percentage from 0 to 100.</source>
        <translation>Отстъпка: въведете процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount: type 0 or a positive amount of %1.</source>
        <translation>Отстъпка: въведете 0 или положителна сума в %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Discount: the shop allows at most %1 % of the calls and extras, %2.</source>
        <translation>Отстъпка: магазинът разрешава най-много %1 % от разговорите и допълнителните артикули, %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Give back %1 of the deposit</source>
        <translation>Върнете %1 от депозита</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 missing</source>
        <translation>Не достигат %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Nobody is signed in: sign in to take the payment.</source>
        <translation>Никой не е влязъл: влезте, за да приемете плащането.</translation>
    </message>
    <message>
        <location filename="../history/amountPaid.cpp" line="+22"/>
        <source>Amount paid must be 0 or a positive amount of %1.</source>
        <translation>Платената сума трябва да е 0 или положителна сума в %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Amount paid is below the %1 to pay.</source>
        <translation>Платената сума е по-малка от сумата за плащане (%1).</translation>
    </message>
    <message>
        <location filename="../history/Checkout.cpp" line="+24"/>
        <source>The session of %1 was paid at another counter meanwhile. Nothing was stored here.</source>
        <translation>Междувременно сесията на %1 е платена на друга каса. Тук нищо не е записано.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The payment was not stored: %1<byte value="xd"/>
The session stays stored and unpaid.</source>
        <translation>Плащането не е записано: %1<byte value="xd"/>
Сесията остава записана и неплатена.</translation>
    </message>
</context>
<context>
    <name>TfCounterSale</name>
    <message>
        <location filename="../history/CounterSale.cpp" line="+29"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no extra items to sell: an administrator adds them in Options, Extra items.</source>
        <translation>Няма допълнителни артикули за продажба: администраторът ги добавя в Настройки, Допълнителни артикули.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Extras:</source>
        <translation>Доп. артикули:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding:</source>
        <translation>Закръгляне:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due:</source>
        <translation>Дължима сума:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount paid</source>
        <translation>Платена сума</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount paid, %1:</source>
        <translation>Платена сума, %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change:</source>
        <translation>Ресто:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Pay</source>
        <translation>&amp;Плати</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 missing</source>
        <translation>Не достигат %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody is signed in: sign in to take the payment.</source>
        <translation>Никой не е влязъл: влезте, за да приемете плащането.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing is sold yet: set how many of an item the customer takes.</source>
        <translation>Още нищо не е продадено: задайте колко броя от артикул взема клиентът.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sale was not stored: %1<byte value="xd"/>
Nothing was sold; try Pay again.</source>
        <translation>Продажбата не е записана: %1<byte value="xd"/>
Нищо не е продадено; опитайте „Плати“ отново.</translation>
    </message>
</context>
<context>
    <name>TfCustomerDisplay</name>
    <message>
        <location filename="../booths/customerDisplay.cpp" line="+40"/>
        <location line="+102"/>
        <source>Customer display</source>
        <translation>Дисплей за клиента</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Welcome</source>
        <translation>Добре дошли</translation>
    </message>
    <message>
        <location filename="../booths/customerLines.cpp" line="+22"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling</source>
        <translation>Разговор с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per minute</source>
        <translation>На минута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So far</source>
        <translation>Досега</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit left</source>
        <translation>Остатък от депозита</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Amount due</source>
        <translation>Дължима сума</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit back</source>
        <translation>Връщане от депозита</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To pay</source>
        <translation>За плащане</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paid</source>
        <translation>Платено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing</source>
        <translation>Не достигат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>Ресто</translation>
    </message>
</context>
<context>
    <name>TfDeposit</name>
    <message>
        <location filename="../booths/depositDialog.cpp" line="+15"/>
        <source>Top up deposit</source>
        <translation>Допълване на депозита</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amount added to the deposit of %1:</source>
        <translation>Сума, добавяна към депозита на %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit taken for %1 (0: none):</source>
        <translation>Взет депозит за %1 (0: без депозит):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount, %1:</source>
        <translation>Сума, %1:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The top-up must be a positive amount of %1.</source>
        <translation>Допълването трябва да е положителна сума в %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The deposit must be 0 or a positive amount of %1.</source>
        <translation>Депозитът трябва да е 0 или положителна сума в %1.</translation>
    </message>
</context>
<context>
    <name>TfEditRate</name>
    <message>
        <location filename="../rates/editRate.cpp" line="+61"/>
        <source>Edit rate</source>
        <translation>Редактиране на тарифа</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местна</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Route name:</source>
        <translation>Име на маршрута:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchasing price:</source>
        <translation>Покупна цена:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selling price:</source>
        <translation>&amp;Продажна цена:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Margin:</source>
        <translation>&amp;Надценка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connection fee:</source>
        <translation>&amp;Такса за свързване:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, local currency</source>
        <translation>%1, местна валута</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;argin in percent:</source>
        <translation>На&amp;дценка в проценти:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Au&amp;to save</source>
        <translation>&amp;Автоматичен запис</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Запиши</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Revert</source>
        <translation>&amp;Върни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous rate</source>
        <translation>Предишна тарифа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next rate</source>
        <translation>Следваща тарифа</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Margin (%): type a percentage from -100 to 1000.</source>
        <translation>Надценка (%): въведете процент от -100 до 1000.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save changes?</source>
        <translation>Да се запишат ли промените?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The rate changed was deleted meanwhile; the change is not saved.</source>
        <translation>Променената тарифа междувременно е изтрита; промяната не е записана.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The change of the rate was not saved: the database refused it. What you typed is kept; check that the database server is running, then save again.</source>
        <translation>Промяната на тарифата не е записана: базата данни отказа. Въведеното се запазва; проверете дали сървърът на базата данни работи, след това запишете отново.</translation>
    </message>
</context>
<context>
    <name>TfEditRates</name>
    <message>
        <location filename="../rates/editRates.cpp" line="+45"/>
        <source>Change all rates</source>
        <translation>Промяна на всички тарифи</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Currency:</source>
        <translation>Валута:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Selling price</source>
        <translation>&amp;Продажна цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Margin</source>
        <translation>&amp;Надценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;argin (%)</source>
        <translation>На&amp;дценка (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Connection fee</source>
        <translation>&amp;Такса за свързване</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Set a selling price of %1 %2 on %3 of %4?</source>
        <translation>Да се зададе ли продажна цена %1 %2 на тарифите на група %4 (%3)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set a margin of %1 %2 on %3 of %4?</source>
        <translation>Да се зададе ли надценка %1 %2 на тарифите на група %4 (%3)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a margin of %1 % on %2 of %3?</source>
        <translation>Да се зададе ли надценка %1 % на тарифите на група %3 (%2)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection fee becomes %1 %2.</source>
        <translation>Таксата за свързване става %1 %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Undo last change of rates&quot; brings the rates back as they are now.</source>
        <translation>„Отмени последната промяна на тарифите“ връща тарифите такива, каквито са сега.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Margin (%): type a percentage from -100 to 1000.</source>
        <translation>Надценка (%): въведете процент от -100 до 1000.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Changing all rates of %1…</source>
        <translation>Промяна на всички тарифи на %1…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The rates were not changed: the database refused it. Every rate stays as it was.</source>
        <translation>Тарифите не са променени: базата данни отказа. Всички тарифи остават каквито бяха.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every rate of the group is changed.</source>
        <translation>Всички тарифи на групата са променени.</translation>
    </message>
</context>
<context>
    <name>TfExtraItems</name>
    <message>
        <location filename="../options/extraItems.cpp" line="+71"/>
        <location line="+4"/>
        <source>Extra items</source>
        <translation>Допълнителни артикули</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VAT, %</source>
        <translation>ДДС, %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Добави</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Изтрий</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Row %1, Name: type a name of 1 to %2 characters.</source>
        <translation>Ред %1, Име: въведете име от 1 до %2 знака.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, Price: type an amount from 0 to %2.</source>
        <translation>Ред %1, Цена: въведете сума от 0 до %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, VAT: type a percentage from 0 to 100.</source>
        <translation>Ред %1, ДДС: въведете процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The extra items were not saved, and the list stays as it was. Check that the database server is running, then press OK again.</source>
        <translation>Допълнителните артикули не са записани и списъкът остава какъвто беше. Проверете дали сървърът на базата данни работи, след това натиснете OK отново.</translation>
    </message>
</context>
<context>
    <name>TfHelpContents</name>
    <message>
        <location filename="../app/helpContents.cpp" line="+38"/>
        <source>Dialnook user guide</source>
        <translation>Ръководство за Dialnook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Съдържание</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User guide</source>
        <translation>Ръководство</translation>
    </message>
</context>
<context>
    <name>TfIndicator</name>
    <message>
        <location filename="../app/indicator.cpp" line="+15"/>
        <source>Connecting...</source>
        <translation>Свързване...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Свързано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring...</source>
        <translation>Пренос...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parsing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+42"/>
        <source>Wait...</source>
        <translation>Изчакайте...</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Executing RPC. Please wait.</source>
        <translation>Заявка към услугата. Моля, изчакайте.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>onDisconnected error %1: %2</source>
        <translation>Грешка при прекъсване на връзката %1: %2</translation>
    </message>
</context>
<context>
    <name>TfJournal</name>
    <message>
        <location filename="../reports/journalWindow.cpp" line="+62"/>
        <location line="+4"/>
        <location line="+197"/>
        <source>Journal</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Опресни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Печат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Запиши като P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Експорт към Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kind:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All kinds</source>
        <translation>Всички видове</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>When</source>
        <translation>Кога</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What</source>
        <translation>Какво</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Преди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>След</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Journal entries</source>
        <translation>Записи в дневника</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>All operators</source>
        <translation>Всички оператори</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The journal could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Дневникът не можа да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи и отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>This was not written into the journal: %1. Check that the database server is running; an administrator can verify the journal.</source>
        <translation>Това не беше записано в дневника: %1. Проверете дали сървърът на базата данни работи; администратор може да провери дневника.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The journal could not be read, so it was not verified.</source>
        <translation>Дневникът не можа да бъде прочетен, затова не беше проверен.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The journal holds: it has no entries yet.</source>
        <translation>Дневникът е цял: все още няма записи.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The journal holds: entries 1 to %1 are as they were written.</source>
        <translation>Дневникът е цял: записи от 1 до %1 са такива, каквито са записани.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The journal does not hold: entry %1 was changed after it was written. The entries before it are as they were written.</source>
        <translation>Дневникът не е цял: запис %1 е променен след записването му. Записите преди него са такива, каквито са записани.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The journal does not hold: entry %1 was removed. The entries before it are as they were written.</source>
        <translation>Дневникът не е цял: запис %1 е премахнат. Записите преди него са такива, каквито са записани.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The journal does not hold: its last entries, from entry %1 on, were removed.</source>
        <translation>Дневникът не е цял: последните му записи, от запис %1 нататък, са премахнати.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Period: %1 to %2</source>
        <translation>Период: от %1 до %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1; kind: %2</source>
        <translation>Оператор: %1; вид: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save as PDF</source>
        <translation>Запиши като PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>The journal is saved in %1.</source>
        <translation>Дневникът е записан в %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Работна книга на Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel</source>
        <translation>Експорт към Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлове на Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting to %1…</source>
        <translation>Експортиране в %1…</translation>
    </message>
</context>
<context>
    <name>TfLogin</name>
    <message>
        <location filename="../app/login.cpp" line="+29"/>
        <source>Authorization required</source>
        <translation>Изисква се вход</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Username:</source>
        <translation>&amp;Потребител:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ла:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <location filename="../app/dialnook.cpp" line="+38"/>
        <source>Only one instance of Dialnook is allowed to run.</source>
        <translation>Разрешено е да работи само едно копие на Dialnook.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+138"/>
        <source>&amp;Booths</source>
        <translation>&amp;Кабини</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates</source>
        <translation>&amp;Тарифи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Op&amp;erators</source>
        <translation>&amp;Оператори</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;alls</source>
        <translation>&amp;Разговори</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reports</source>
        <translation>О&amp;тчети</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Съдържание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>&amp;За програмата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back &amp;up database…</source>
        <translation>&amp;Резервно копие на базата…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Dialnook</source>
        <translation>&amp;Dialnook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Administrator</source>
        <translation>&amp;Администратор</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>H&amp;istory</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>&amp;Payments</source>
        <translation>&amp;Плащания</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;Journal</source>
        <translation>Дне&amp;вник</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Verify journal</source>
        <translation>&amp;Провери дневника</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+247"/>
        <source>Sign &amp;out</source>
        <translation>Из&amp;лизане</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>Close &amp;shift...</source>
        <translation>Приключване на см&amp;яната...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Connect to the service</source>
        <translation>&amp;Свързване с услугата</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Window</source>
        <translation>&amp;Прозорец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tile</source>
        <translation>&amp;Мозайка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ta&amp;bbed view</source>
        <translation>&amp;Раздели</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>По&amp;мощ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator/Operator</source>
        <translation>Администратор/Оператор</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The shop&apos;s database could not be opened, so Dialnook closes. Check that the database file or the database server can be reached and that the database user and password in the settings file are right, then start Dialnook again.</source>
        <translation>Базата данни на магазина не може да бъде отворена, затова Dialnook се затваря. Проверете дали файлът или сървърът на базата данни са достъпни и дали потребителят и паролата на базата данни във файла с настройки са верни, след това стартирайте Dialnook отново.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>RPC URL is empty!</source>
        <translation>Адресът на услугата (RPC URL) е празен!</translation>
    </message>
    <message>
        <location filename="../app/signIn.cpp" line="+32"/>
        <source>The list of operators could not be read from the database, so nobody can sign in and Dialnook closes. Check that the database server is running, then start Dialnook again.</source>
        <translation>Списъкът с оператори не може да бъде прочетен от базата данни, затова никой не може да влезе и Dialnook се затваря. Проверете дали сървърът на базата данни работи, след това стартирайте Dialnook отново.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The user name or password is wrong. Type them again.</source>
        <translation>Грешно потребителско име или парола. Въведете ги отново.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The operator %1 is inactive and cannot sign in. An administrator can make the operator active again.</source>
        <translation>Операторът %1 е неактивен и не може да влезе. Администратор може да го направи активен отново.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Administrator: </source>
        <translation>Администратор: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator: </source>
        <translation>Оператор: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check your WEB account username and password in the Options dialog</source>
        <translation>Проверете потребителското име и паролата на WEB акаунта в прозореца „Настройки“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Then choose Dialnook &gt; Connect to the service: Booths, Calls, Operators and Rates come back once the service answers. Reports, Payments and backups work meanwhile.</source>
        <translation>След това изберете Dialnook &gt; Свързване с услугата: Кабини, Разговори, Оператори и Тарифи се връщат, щом услугата отговори. Отчетите, плащанията и резервните копия работят и дотогава.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+47"/>
        <source>Sign &amp;in</source>
        <translation>&amp;Влизане</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The count is stored, but the shift report could not be read: %1</source>
        <translation>Преброяването е записано, но отчетът на смяната не можа да бъде прочетен: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nobody is signed in</source>
        <translation>Никой не е влязъл</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>A rates group gets its rates in Dialnook &gt; Administrator &gt; Rates: make the group there, fetch its rates from the service, then choose it as Working rates in Options.</source>
        <translation>Група тарифи получава тарифите си в Dialnook &gt; Администратор &gt; Тарифи: създайте групата там, изтеглете тарифите ѝ от услугата и после я изберете като „Работни тарифи“ в Настройки.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stay on &amp;Top</source>
        <translation>Винаги &amp;отгоре</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Select working rates in the Options dialog</source>
        <translation>Изберете работни тарифи в прозореца „Настройки“</translation>
    </message>
    <message>
        <location line="-412"/>
        <source>&amp;Provider&apos;s calls</source>
        <translation>Разговорите на &amp;доставчика</translation>
    </message>
</context>
<context>
    <name>TfOperatorAddEdit</name>
    <message>
        <location filename="../operators/operatorAddEdit.cpp" line="+52"/>
        <source> &amp;Administrator</source>
        <translation> &amp;Администратор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> A&amp;ctive (can sign in)</source>
        <translation> А&amp;ктивен (може да влиза)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Username:</source>
        <translation>&amp;Потребител:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ла:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass&amp;word again:</source>
        <translation>Парола &amp;отново:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;First name:</source>
        <translation>&amp;Име:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Last name:</source>
        <translation>&amp;Фамилия:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New operator</source>
        <translation>Нов оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit operator</source>
        <translation>Редактиране на оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete operator?</source>
        <translation>Да се изтрие ли операторът?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave blank if you want to keep the password unchanged</source>
        <translation>Оставете празно, ако искате паролата да остане непроменена</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>User name: type the name the operator signs in with.</source>
        <translation>Потребителско име: въведете името, с което операторът влиза.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another operator already has the user name %1.</source>
        <translation>Друг оператор вече има потребителското име %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password: type the operator&apos;s password.</source>
        <translation>Парола: въведете паролата на оператора.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password again: type the same password as above.</source>
        <translation>Парола отново: въведете същата парола като по-горе.</translation>
    </message>
</context>
<context>
    <name>TfOperators</name>
    <message>
        <location filename="../operators/operators.cpp" line="+32"/>
        <location line="+68"/>
        <location line="+6"/>
        <source>Operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>&amp;Add operator</source>
        <translation>&amp;Добави оператор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete operator</source>
        <translation>&amp;Изтрий оператор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit operator</source>
        <translation>&amp;Редактирай оператор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name</source>
        <translation>Име</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The list of operators could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Списъкът с оператори не може да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The operator was not deleted: the database refused it.</source>
        <translation>Операторът не е изтрит: базата данни отказа.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 has served customers, so the operator cannot be deleted. Make %1 inactive instead? An inactive operator cannot sign in; the history stays.</source>
        <translation>%1 е обслужвал клиенти, затова операторът не може да бъде изтрит. Да се направи ли %1 неактивен? Неактивен оператор не може да влиза; историята се запазва.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operator has sessions and cannot be deleted.</source>
        <translation>Този оператор има сесии и не може да бъде изтрит.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The operator was not saved: the database refused it.</source>
        <translation>Операторът не е записан: базата данни отказа.</translation>
    </message>
</context>
<context>
    <name>TfOptions</name>
    <message>
        <location filename="../options/options.cpp" line="+118"/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Options pages</source>
        <translation>Страници с настройки</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Billing</source>
        <translation>Таксуване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter</source>
        <translation>Каса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoice</source>
        <translation>Фактура</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Billing parameters </source>
        <translation> Параметри на таксуването </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Billing step after the first</source>
        <translation>Стъпка на таксуване след първата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Grace time:</source>
        <translation>&amp;Безплатно време:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+64"/>
        <source>seconds</source>
        <translation>секунди</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>&amp;Billing step:</source>
        <translation>&amp;Стъпка на таксуване:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> WEB account </source>
        <translation> WEB акаунт </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User&amp;name:</source>
        <translation>Потребителско &amp;име:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ла:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Currency </source>
        <translation> Валута </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Currencies</source>
        <translation>Валути</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 EUR =</source>
        <translation>1 EUR =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange rate: local units for 1 EUR</source>
        <translation>Обменен курс: местни единици за 1 EUR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Update now</source>
        <translation>&amp;Обнови сега</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Currency:</source>
        <translation>&amp;Валута:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Misc </source>
        <translation> Други </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rates group name</source>
        <translation>Име на тарифната група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Allow calls on free booths after closing the Booths window</source>
        <translation>&amp;Разрешени разговори от свободни кабини след затваряне на прозореца „Кабини“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;firm booth actions</source>
        <translation>Потвър&amp;ждаване на действията с кабини</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>Local</source>
        <translation>Местна</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Refresh period:</source>
        <translation>&amp;Период на опресняване:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wor&amp;king rates:</source>
        <translation>Работни &amp;тарифи:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show credit in:</source>
        <translation>Кредит в:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Language:</source>
        <translation>&amp;Език:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Invoice </source>
        <translation> Фактура </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Currency &amp;sign:</source>
        <translation>&amp;Знак на валутата:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Euro in&amp;voice template:</source>
        <translation>&amp;Шаблон за евро:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the euro template</source>
        <translation>Избор на шаблона за евро</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local invoice te&amp;mplate:</source>
        <translation>Шаблон за &amp;местна валута:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the local currency template</source>
        <translation>Избор на шаблона за местна валута</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invoice currency:</source>
        <translation>Валута на фактурата:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ompany name:</source>
        <translation>Име на &amp;фирмата:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compan&amp;y address:</source>
        <translation>&amp;Адрес на фирмата:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Disclaimer:</source>
        <translation>Забележ&amp;ка:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of rates groups could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Списъкът с групи тарифи не може да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list of currencies could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Списъкът с валути не може да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to find default Euro currency!</source>
        <translation>Валутата евро по подразбиране не е намерена!</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The prices of the extra items were converted from %1 to %2 at the new rate: check them in Extra items.</source>
        <translation>Цените на допълнителните артикули са превърнати от %1 в %2 по новия курс: проверете ги в „Допълнителни артикули“.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The counter&apos;s currency cannot change from %1 to %2 while deposits are held for sessions not paid yet:<byte value="xd"/>
%3<byte value="xd"/>
Take their payments first (Calls, Take payment), then change the currency.</source>
        <translation>Валутата на касата не може да се смени от %1 на %2, докато има депозити за неплатени сесии:<byte value="xd"/>
%3<byte value="xd"/>
Първо приемете плащанията им (Разговори, Приемане на плащане), после сменете валутата.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+200"/>
        <source>The refresh period cannot be less than 15 seconds.</source>
        <translation>Периодът на опресняване не може да е по-малък от 15 секунди.</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>The options were not saved: the settings file cannot be written. Check that the shop&apos;s folder can be written, then press OK again.</source>
        <translation>Настройките не са записани: файлът с настройки не може да бъде записан. Проверете дали в папката на магазина може да се записва, след това натиснете OK отново.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the rates cannot be recalculated here</source>
        <translation>тарифите не могат да бъдат преизчислени тук</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rates could not be recalculated for the new exchange rate. The exchange rate, the currency and the prices stay as they were; check that the database server is running, then press OK again.</source>
        <translation>Тарифите не могат да бъдат преизчислени за новия обменен курс. Обменният курс, валутата и цените остават каквито бяха; проверете дали сървърът на базата данни работи, след това натиснете OK отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The currency and exchange rate were not saved. Check that the database server is running, then press OK again.</source>
        <translation>Валутата и обменният курс не са записани. Проверете дали сървърът на базата данни работи, след това натиснете OK отново.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The telephony service did not send the exchange rate of %1; the rate typed stays. Check the connection to the service, then press Update now again.</source>
        <translation>Телефонната услуга не изпрати обменния курс на %1; въведеният курс остава. Проверете връзката с услугата, след това натиснете „Обнови сега“ отново.</translation>
    </message>
    <message>
        <location filename="../options/optionsEntry.cpp" line="+33"/>
        <source>Grace time must be a whole number of seconds.</source>
        <translation>Безплатното време трябва да е цяло число секунди.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Billing step must be a whole number of seconds, at least 1.</source>
        <translation>Стъпката на таксуване трябва да е цяло число секунди, поне 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange rate must be a positive number of local units per euro.</source>
        <translation>Обменният курс трябва да е положително число местни единици за едно евро.</translation>
    </message>
</context>
<context>
    <name>TfOtherShops</name>
    <message>
        <location filename="../reports/otherShopsDialog.cpp" line="+28"/>
        <location line="+8"/>
        <source>Other shops</source>
        <translation>Други магазини</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The shops summed beside this one, each read from its database by its dbname (server:/path/shop.fdb, or a restored backup&apos;s file); nothing is written to them. A shop without a user of its own is read with this shop&apos;s database user and password.</source>
        <translation>Магазините, сумирани до този, всеки прочетен от своята база данни по нейното име (сървър:/път/shop.fdb или файл на възстановено резервно копие); в тях нищо не се записва. Магазин без собствен потребител се чете с потребителя и паролата за базата на този магазин.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dbname</source>
        <translation>База данни</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Database user</source>
        <translation>Потребител на базата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The kept password could not be opened with this shop&apos;s key file: type it again.</source>
        <translation>Запазената парола не може да бъде отворена с ключовия файл на този магазин: въведете я отново.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Добавяне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Премахване</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Row %1: give the shop a name and the dbname of its database.</source>
        <translation>Ред %1: дайте на магазина име и името на базата му данни.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: another shop is called %2; give each a name of its own.</source>
        <translation>Ред %1: друг магазин се казва %2; дайте на всеки собствено име.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: give the database user the password is for, or clear the password to read the shop with this shop&apos;s own.</source>
        <translation>Ред %1: посочете потребителя на базата, за когото е паролата, или изтрийте паролата, за да се чете магазинът с тези на този магазин.</translation>
    </message>
</context>
<context>
    <name>TfPaymentCorrection</name>
    <message>
        <location filename="../history/PaymentCorrection.cpp" line="+32"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Void payment: %1</source>
        <translation>Анулиране на плащане: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refund payment: %1</source>
        <translation>Връщане по плащане: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The void gives the customer back all that is left of the sale.</source>
        <translation>Анулирането връща на клиента всичко останало от продажбата.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The void gives the customer back all that is left of the payment, and the session is to be paid again.</source>
        <translation>Анулирането връща на клиента всичко останало от плащането и сесията трябва да се плати отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The refund gives the customer back part of the payment; the session stays paid.</source>
        <translation>Връщането дава на клиента част от плащането; сесията остава платена.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Payment:</source>
        <translation>Плащане:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To give back:</source>
        <translation>За връщане:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left to refund:</source>
        <translation>Остава за връщане:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount to refund</source>
        <translation>Сума за връщане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Amount to refund, %1:</source>
        <translation>&amp;Сума за връщане, %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reason:</source>
        <translation>&amp;Причина:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Administrator&apos;s password</source>
        <translation>Парола на администратора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authorised by &amp;administrator:</source>
        <translation>Разрешено от &amp;администратор:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator&apos;s &amp;password:</source>
        <translation>Пар&amp;ола на администратора:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, taken by %2 at %3</source>
        <translation>%1, прието от %2 в %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 given back already)</source>
        <translation>%1 (вече върнати %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No administrator can sign in: nobody can authorise it. Nothing was given back.</source>
        <translation>Няма администратор, който може да влезе: никой не може да го разреши. Нищо не е върнато.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password of %1 is wrong. Nothing was given back.</source>
        <translation>Паролата на %1 е грешна. Нищо не е върнато.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nobody is signed in: money is given back by an operator signed in.</source>
        <translation>Никой не е влязъл: парите се връщат от влязъл оператор.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount to refund: type an amount above 0, at most the %1 left of the payment.</source>
        <translation>Сума за връщане: въведете сума над 0 и най-много останалите %1 от плащането.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reason: say why the money is given back.</source>
        <translation>Причина: кажете защо се връщат парите.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Nothing was given back: %1<byte value="xd"/>
The payment stays as it was.</source>
        <translation>Нищо не е върнато: %1<byte value="xd"/>
Плащането остава непроменено.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Amount to refund: only %1 is left of the payment now. Nothing was given back.</source>
        <translation>Сума за връщане: от плащането вече остават само %1. Нищо не е върнато.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is no active administrator any more. Nothing was given back.</source>
        <translation>%1 вече не е активен администратор. Нищо не е върнато.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This payment was voided at another counter meanwhile. Nothing was given back here.</source>
        <translation>Междувременно плащането е анулирано на друга каса. Тук нищо не е върнато.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This payment was voided or refunded at another counter this moment. Nothing was given back here.</source>
        <translation>Плащането току-що е анулирано или върнато на друга каса. Тук нищо не е върнато.</translation>
    </message>
</context>
<context>
    <name>TfPayments</name>
    <message>
        <location filename="../history/Payments.cpp" line="+52"/>
        <location line="+28"/>
        <location line="+45"/>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Опресни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Void...</source>
        <translation>&amp;Анулиране...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;fund...</source>
        <translation>&amp;Връщане...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Paid at</source>
        <translation>Време на плащане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taken by</source>
        <translation>Прието от</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Доп. артикули</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount</source>
        <translation>Отстъпка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Закръгляне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Due</source>
        <translation>Дължимо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid</source>
        <translation>Платено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change</source>
        <translation>Ресто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit back</source>
        <translation>Върнат депозит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voided</source>
        <translation>Анулирано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunded</source>
        <translation>Върнато</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
</context>
<context>
    <name>TfPriceCheck</name>
    <message>
        <location filename="../booths/priceCheck.cpp" line="+17"/>
        <source>Price of a call</source>
        <translation>Цена на разговор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>for example +44 20 7946 0000</source>
        <translation>например +44 20 7946 0000</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Number:</source>
        <translation>&amp;Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Price per minute:</source>
        <translation>Цена на минута:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee:</source>
        <translation>Такса за свързване:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type the number with its country code.</source>
        <translation>Въведете номера с кода на държавата.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not known</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No rate of the working rates for this number</source>
        <translation>Няма тарифа за този номер в работните тарифи</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, VAT included</source>
        <translation>, с ДДС</translation>
    </message>
</context>
<context>
    <name>TfPrintPreview</name>
    <message>
        <location filename="../history/PrintPreview.cpp" line="+139"/>
        <source>Template &quot;%1&quot;: %2</source>
        <translation>Шаблон „%1“: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invoice %1</source>
        <translation>Фактура %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invoice</source>
        <translation>Фактура</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>COPY</source>
        <translation>КОПИЕ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counter sale</source>
        <translation>Продажба на касата</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Calls: %1</source>
        <translation>Разговори: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discount: %1</source>
        <translation>Отстъпка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rounding: %1</source>
        <translation>Закръгляне: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due: %1</source>
        <translation>Дължима сума: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit: %1</source>
        <translation>Депозит: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid: %1</source>
        <translation>Платено: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change: %1</source>
        <translation>Ресто: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ не може да бъде прочетен: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The invoice would take %1 pages, more than the %2 that can be printed.</source>
        <translation>Фактурата би заела %1 страници, повече от %2, които могат да бъдат отпечатани.</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Print preview</source>
        <translation>Преглед за печат</translation>
    </message>
    <message>
        <location line="-33"/>
        <source> - Creating pages...</source>
        <translation> - Създаване на страниците...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> - Preparing to print...</source>
        <translation> - Подготовка за печат...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 - Printing page %2 of %3 (%%4 done)...</source>
        <translation>%1 - Печат на страница %2 от %3 (%%4 готово)...</translation>
    </message>
</context>
<context>
    <name>TfProviderMapping</name>
    <message>
        <location filename="../reconcile/ProviderMappingDialog.cpp" line="+44"/>
        <source>Provider&apos;s file</source>
        <translation>Файл на доставчика</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file&apos;s first lines</source>
        <translation>Първите редове на файла</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Field &amp;separator:</source>
        <translation>&amp;Разделител на полетата:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Десетичен знак:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date &amp;format:</source>
        <translation>&amp;Формат на датата:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time zone:</source>
        <translation>&amp;Часова зона:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Heading lines:</source>
        <translation>Редове на &amp;заглавието:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;booth or account:</source>
        <translation>Колона на &amp;кабината или сметката:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the called &amp;number:</source>
        <translation>Колона на набрания &amp;номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;connect time:</source>
        <translation>Колона на часа на &amp;свързване:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;length:</source>
        <translation>Колона на &amp;продължителността:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the c&amp;ost (EUR):</source>
        <translation>Колона на &amp;цената (EUR):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks may &amp;differ by:</source>
        <translation>Часовниците може да се &amp;различават с:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file begins:</source>
        <translation>Файлът започва така:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Field separator: one character, or Tab.</source>
        <translation>Разделител на полетата: един знак или Tab.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decimal mark: a point or a comma.</source>
        <translation>Десетичен знак: точка или запетая.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decimal mark: the fields are separated by it; choose the other one.</source>
        <translation>Десетичен знак: с него се разделят полетата; изберете другия.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date format: name the year, month, day, hour and minute as yyyy, MM, dd, HH and mm, in the order the file writes them (seconds as ss).</source>
        <translation>Формат на датата: посочете годината, месеца, деня, часа и минутите като yyyy, MM, dd, HH и mm, в реда, в който ги пише файлът (секундите като ss).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone: Local, UTC, UTC+02:00 or a name such as Europe/Berlin.</source>
        <translation>Часова зона: Local, UTC, UTC+02:00 или име като Europe/Berlin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: each value is in a column of its own.</source>
        <translation>Колони: всяка стойност е в отделна колона.</translation>
    </message>
</context>
<context>
    <name>TfRates</name>
    <message>
        <location filename="../rates/rates.cpp" line="+60"/>
        <location line="+101"/>
        <location line="+90"/>
        <source>Rates</source>
        <translation>Тарифи</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Add group</source>
        <translation>&amp;Добави група</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete group</source>
        <translation>&amp;Изтрий група</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit group</source>
        <translation>&amp;Редактирай група</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fetch rates</source>
        <translation>&amp;Изтегли тарифи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change &amp;all rates</source>
        <translation>Промени &amp;всички тарифи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change &amp;single rate</source>
        <translation>Промени &amp;една тарифа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Recalculate rates</source>
        <translation>&amp;Преизчисли тарифите</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo last change of rates</source>
        <translation>&amp;Отмени последната промяна на тарифите</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rates group name</source>
        <translation>Име на тарифната група</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rates group:</source>
        <translation>Тарифна група:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show prices in:</source>
        <translation>Цени в:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>VAT:</source>
        <translation>ДДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Search route or name</source>
        <translation>Търсене по маршрут или име</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Route name</source>
        <translation>Име на маршрута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total: #####</source>
        <translation>Общо: #####</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchasing price</source>
        <translation>Покупна цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selling price</source>
        <translation>Продажна цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin</source>
        <translation>Надценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin, %</source>
        <translation>Надценка, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee</source>
        <translation>Такса за свързване</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The list of rates groups could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Списъкът с групи тарифи не може да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rates could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Тарифите не могат да бъдат прочетени от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>1 EUR = </source>
        <translation>1 EUR = </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete the group %1 with its %2?</source>
        <translation>Да се изтрие ли групата %1 и тарифите ѝ (%2)?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting the group %1…</source>
        <translation>Изтриване на групата %1…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The group was not deleted: the database refused it.</source>
        <translation>Групата не е изтрита: базата данни отказа.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location filename="../rates/ratesReplacement.cpp" line="-1"/>
        <source>%Ln route(s)</source>
        <translation>
            <numerusform>%Ln маршрут</numerusform>
            <numerusform>%Ln маршрута</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Replace the %1 of %2 with the service&apos;s current rates?

Keep margins: each route keeps its margin percent; routes new to the group take its most common one.
At cost: every route sells at its purchasing price, without margin or connection fee.

&quot;Undo last change of rates&quot; brings the rates back as they are now.</source>
        <translation>Да се заменят ли тарифите на група %2 (%1) с текущите тарифи на услугата?

Запази надценките: всеки маршрут запазва процента си надценка; новите за групата маршрути получават най-честия в нея.
По себестойност: всеки маршрут се продава на покупната си цена, без надценка и такса за свързване.

„Отмени последната промяна на тарифите“ връща тарифите такива, каквито са сега.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep margins</source>
        <translation>Запази надценките</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At cost</source>
        <translation>По себестойност</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current rates will be deleted! Are you sure?</source>
        <translation>Всички текущи тарифи ще бъдат изтрити! Сигурни ли сте?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The telephony service did not send its rates. The group keeps its rates; try again later.</source>
        <translation>Телефонната услуга не изпрати тарифите си. Групата запазва тарифите си; опитайте отново по-късно.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing %1 of %2…</source>
        <translation>Записване на тарифите на %2 (%1)…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fetched rates were not stored: the database refused them. The group keeps its rates.</source>
        <translation>Изтеглените тарифи не са записани: базата данни ги отказа. Групата запазва тарифите си.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The rates are stored, but looking them up may be slow until the next fetch.</source>
        <translation>Тарифите са записани, но търсенето в тях може да е бавно до следващото изтегляне.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 are stored with the service&apos;s purchasing prices.</source>
        <translation>%1 от %2 са записани с покупните цени на услугата.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Recalculate the prices of %1 in every group for %2?

&quot;Undo last change of rates&quot; brings each group back as it is now.</source>
        <translation>Да се преизчислят ли цените (%1) във всички групи по курс %2?

„Отмени последната промяна на тарифите“ връща всяка група такава, каквато е сега.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The rates were not recalculated: the database refused it. Every rate stays as it was.</source>
        <translation>Тарифите не са преизчислени: базата данни отказа. Всички тарифи остават каквито бяха.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the fetch of rates</source>
        <translation>изтеглянето на тарифи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the change of all rates</source>
        <translation>промяната на всички тарифи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the recalculation of rates</source>
        <translation>преизчисляването на тарифите</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the deletion of the group</source>
        <translation>изтриването на групата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo %1 of %2 made %3? The group gets back the %4 it had before.</source>
        <translation>Да се отмени ли %1 на група %2 (%3)? Групата си връща предишните тарифи (%4).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bringing back the rates of %1…</source>
        <translation>Връщане на тарифите на %1…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change was not undone: the database refused it. The rates stay as they are.</source>
        <translation>Промяната не е отменена: базата данни отказа. Тарифите остават такива, каквито са.</translation>
    </message>
</context>
<context>
    <name>TfRatesGroupAddEdit</name>
    <message>
        <location filename="../rates/ratesGroupAddEdit.cpp" line="+24"/>
        <source>Rates group</source>
        <translation>Тарифна група</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rates group &amp;name:</source>
        <translation>&amp;Име на тарифната група:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VAT:</source>
        <translation>ДДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>New rates group</source>
        <translation>Нова тарифна група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit rates group</source>
        <translation>Редактиране на тарифна група</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete rates group?</source>
        <translation>Да се изтрие ли тарифната група?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>VAT: type a percentage from 0 to 100.</source>
        <translation>ДДС: въведете процент от 0 до 100.</translation>
    </message>
</context>
<context>
    <name>TfRecalculateRates</name>
    <message>
        <location filename="../rates/RecalculateRates.cpp" line="+27"/>
        <source>Recalculation needed!</source>
        <translation>Нужно е преизчисляване!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The exchange rate has changed, so the rates need to be recalculated.</source>
        <translation>Обменният курс е променен, затова тарифите трябва да бъдат преизчислени.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep prices in Euro unchanged</source>
        <translation>Цените в евро да останат непроменени</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep prices in local currency unchanged</source>
        <translation>Цените в местна валута да останат непроменени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recalculate</source>
        <translation>Преизчисли</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Every rate, euro prices kept</source>
        <translation>Всички тарифи, цените в евро запазени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every rate, local prices kept</source>
        <translation>Всички тарифи, местните цени запазени</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every rate&apos;s prices now follow the new exchange rate.</source>
        <translation>Цените на всички тарифи вече следват новия обменен курс.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recalculating every rate…</source>
        <translation>Преизчисляване на всички тарифи…</translation>
    </message>
</context>
<context>
    <name>TfReconcile</name>
    <message>
        <location filename="../reconcile/ProviderFile.cpp" line="+146"/>
        <source>The date format &quot;%1&quot; names no year, month, day, hour and minute (write it as yyyy-MM-dd HH:mm:ss, in the order the file has them).</source>
        <translation>Форматът на датата „%1“ не посочва година, месец, ден, час и минути (запишете го като yyyy-MM-dd HH:mm:ss, в реда от файла).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The time zone &quot;%1&quot; is not known: write Local, UTC, UTC+02:00 or a name such as Europe/Berlin.</source>
        <translation>Часовата зона „%1“ е непозната: напишете Local, UTC, UTC+02:00 или име като Europe/Berlin.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>booth</source>
        <translation>кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>called number</source>
        <translation>набран номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connect time</source>
        <translation>час на свързване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length</source>
        <translation>продължителност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cost</source>
        <translation>цена</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Line %1 has %2 columns: column %3 (%4) is missing. Check the separator.</source>
        <translation>Ред %1 има %2 колони: колона %3 (%4) липсва. Проверете разделителя.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1, column %2 (%3): %4 does not read as %5.</source>
        <translation>Ред %1, колона %2 (%3): %4 не се чете като %5.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a booth</source>
        <translation>кабина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number</source>
        <translation>номер</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>seconds or h:mm:ss</source>
        <translation>секунди или h:mm:ss</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an amount with the decimal mark %1</source>
        <translation>сума с десетичен знак %1</translation>
    </message>
    <message>
        <location filename="../reconcile/ProviderImport.cpp" line="+95"/>
        <source>Reading the provider&apos;s file…</source>
        <translation>Четене на файла на доставчика…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file holds no call records: check the number of heading lines.</source>
        <translation>Файлът не съдържа записи за разговори: проверете броя на редовете на заглавието.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the stored calls…</source>
        <translation>Четене на съхранените разговори…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Matching the calls…</source>
        <translation>Сверяване на разговорите…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeping the reconciliation…</source>
        <translation>Запазване на сверката…</translation>
    </message>
    <message>
        <location filename="../reconcile/reconcile.cpp" line="+81"/>
        <location line="+4"/>
        <location line="+106"/>
        <source>Provider&apos;s calls</source>
        <translation>Разговорите на доставчика</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;Import provider&apos;s file…</source>
        <translation>&amp;Внасяне на файл на доставчика…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Печат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Запис като P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Експорт в Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imported</source>
        <translation>Внесен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By</source>
        <translation>От</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reconcile/ReconcileQueries.cpp" line="+42"/>
        <source>Matched</source>
        <translation>Съвпадащи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a difference</source>
        <translation>С разлика</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reconcile/ReconcileQueries.cpp" line="+4"/>
        <source>Not found here</source>
        <translation>Ненамерени тук</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not billed there</source>
        <translation>Нетаксувани там</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+8"/>
        <source>Provider&apos;s cost</source>
        <translation>Цена при доставчика</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+28"/>
        <location line="+9"/>
        <source>Purchasing price</source>
        <translation>Покупна цена</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+28"/>
        <location line="+9"/>
        <source>Selling price</source>
        <translation>Продажна цена</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+182"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Booths</source>
        <translation>Кабини</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Day</source>
        <translation>Ден</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Outcome</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Ред</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Called number</source>
        <translation>Набран номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provider&apos;s length, s</source>
        <translation>Продължителност при доставчика, s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our length, s</source>
        <translation>Нашата продължителност, s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Falls in</source>
        <translation>Попада в</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Our calls</source>
        <translation>Нашите разговори</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Billed, paid by nobody</source>
        <translation>Таксувани, неплатени от никого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their cost</source>
        <translation>Цената им</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The provider&apos;s calls could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Разговорите на доставчика не можаха да бъдат прочетени от базата данни. Проверете дали сървърът на базата данни работи и отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Reading the reconciliation…</source>
        <translation>Четене на сверката…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No provider&apos;s file imported yet: import one with the first button.</source>
        <translation>Все още няма внесен файл на доставчика: внесете един с първия бутон.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 records of the provider: %2 matched, %3 with a difference, %4 not found here; %5 stored calls not billed by the provider. Amounts in EUR.</source>
        <translation>Записи на доставчика: %1; съвпадащи: %2, с разлика: %3, ненамерени тук: %4; съхранени разговори, нетаксувани от доставчика: %5. Сумите са в EUR.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Import the provider&apos;s file</source>
        <translation>Внасяне на файла на доставчика</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Call records (*.csv *.txt)</source>
        <translation>Записи за разговори (*.csv *.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>Файлът %1 не можа да бъде прочетен: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Importing %1…</source>
        <translation>Внасяне на %1…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing of the file was imported. %1 Correct the mapping or the file, then import it again.</source>
        <translation>Нищо от файла не беше внесено. %1 Поправете съответствието или файла и го внесете отново.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reconciliation could not be kept, so nothing of the file was imported. Check that the database server is running, then import it again.</source>
        <translation>Сверката не можа да бъде запазена, затова нищо от файла не беше внесено. Проверете дали сървърът на базата данни работи и го внесете отново.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing of the file was imported. %1</source>
        <translation>Нищо от файла не беше внесено. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Provider&apos;s calls: %1, %2</source>
        <translation>Разговорите на доставчика: %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period: %1 to %2</source>
        <translation>Период: от %1 до %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Запис като PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+11"/>
        <source>The reconciliation is saved in %1.</source>
        <translation>Сверката е записана в %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Работна книга на Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel</source>
        <translation>Изнасяне в Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлове на Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting to %1…</source>
        <translation>Експортиране в %1…</translation>
    </message>
    <message>
        <location filename="../reconcile/ReconcileQueries.cpp" line="-3"/>
        <source>Length differs</source>
        <translation>Различна продължителност</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost differs</source>
        <translation>Различна цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length and cost differ</source>
        <translation>Различни продължителност и цена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not billed by the provider</source>
        <translation>Нетаксуван от доставчика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>session %1</source>
        <translation>сесия %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, never stopped</source>
        <translation>, неспряна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no rental: stop %1, next start %2</source>
        <translation>без наем: спиране %1, следващо начало %2</translation>
    </message>
</context>
<context>
    <name>TfReports</name>
    <message>
        <location filename="../reports/ReportOutput.cpp" line="+35"/>
        <source>Page %1 of %2</source>
        <translation>Страница %1 от %2</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="+69"/>
        <location line="+6"/>
        <source>Reports</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chart</source>
        <translation>Диаграма</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Print</source>
        <translation>&amp;Печат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Запис като P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;hift report</source>
        <translation>Отчет на с&amp;мяната</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;build summaries</source>
        <translation>&amp;Преизграждане на обобщенията</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>Тази седмица</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This month</source>
        <translation>Този месец</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates</source>
        <translation>Дати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Period:</source>
        <translation>П&amp;ериод:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Опресни</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+239"/>
        <source>Show prices in:</source>
        <translation>Цени в:</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местна</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sum in:</source>
        <translation>Сбор в:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Shops</source>
        <translation>Магазини</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The report could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Отчетът не може да бъде прочетен от базата данни. Проверете дали сървърът на базата данни работи, след това отворете прозореца отново.</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Amounts in the currency of each row</source>
        <translation>Сумите са във валутата на всеки ред</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Reading the %1 summary…</source>
        <translation>Четене на обобщението „%1“…</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>%1 report</source>
        <translation>Отчет „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, operator %1</source>
        <translation>, оператор %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period: %1 to %2</source>
        <translation>Период: от %1 до %2</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+186"/>
        <source>Amounts in %1</source>
        <translation>Суми в %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shops report</source>
        <translation>Отчет по магазини</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 report, shops side by side</source>
        <translation>Отчет „%1“, магазините един до друг</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No shift of %1 was closed with a count on %2.</source>
        <translation>Няма смяна на %1, приключена с преброяване на %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save as PDF</source>
        <translation>Запис като PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report is saved in %1.</source>
        <translation>Отчетът е записан в %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The summaries were made again from the calls.</source>
        <translation>Обобщенията са направени наново от разговорите.</translation>
    </message>
    <message>
        <location filename="../reports/SummaryColumns.cpp" line="+27"/>
        <source>Billed minutes</source>
        <translation>Таксувани минути</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>First start</source>
        <translation>Първо начало</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last stop</source>
        <translation>Последен край</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Sessions</source>
        <translation>Сесии</translation>
    </message>
    <message>
        <location filename="../reports/ReportChart.cpp" line="+81"/>
        <source>Calls per hour</source>
        <translation>Разговори по часове</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/SummaryColumns.cpp" line="-21"/>
        <location line="+22"/>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+7"/>
        <source>Calls</source>
        <translation>Разговори</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Takings, %1</source>
        <translation>Оборот, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Takings per day and operator, %1</source>
        <translation>Оборот по дни и оператори, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takings per day, %1</source>
        <translation>Оборот по дни, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Takings per booth, %1</source>
        <translation>Оборот по кабини, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top destinations, %1</source>
        <translation>Водещи направления, %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cash expected per shift</source>
        <translation>Очаквано в касата по смени</translation>
    </message>
    <message>
        <location filename="../reports/SummaryColumns.cpp" line="-37"/>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Takings</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>VAT</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchasing cost</source>
        <translation>Покупна стойност</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Надценка</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+3"/>
        <location line="+18"/>
        <source>Day</source>
        <translation>Ден</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Share, %</source>
        <translation>Дял, %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Price per minute</source>
        <translation>Цена на минута</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extras</source>
        <translation>Доп. артикули</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Закръгляне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits held</source>
        <translation>Взети депозити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits refunded</source>
        <translation>Върнати депозити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voided</source>
        <translation>Анулирано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunded</source>
        <translation>Върнато</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash expected</source>
        <translation>Очаквано в касата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counted</source>
        <translation>Преброено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference</source>
        <translation>Разлика</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shifts</source>
        <translation>Смени</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booths</source>
        <translation>Кабини</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destinations</source>
        <translation>Направления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <translation>Часове</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cash</source>
        <translation>Каса</translation>
    </message>
    <message>
        <location filename="../reports/AcrossShops.cpp" line="+77"/>
        <location filename="../reports/ShopTotals.cpp" line="+78"/>
        <source>not reached</source>
        <translation>недостъпен</translation>
    </message>
    <message>
        <location filename="../reports/ShopTotals.cpp" line="-15"/>
        <source>its kept password could not be opened with this shop&apos;s key file; enter it again under Other shops</source>
        <translation>запазената му парола не може да бъде отворена с ключовия файл на този магазин; въведете я отново в „Други магазини“</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Amounts in %1, as each shop took them.</source>
        <translation>Сумите са в %1, както ги е получил всеки магазин.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amounts in %1; those of %2 converted from EUR at %3 %1 per EUR, the rate of %4&apos;s settings.</source>
        <translation>Сумите са в %1; тези на %2 са превърнати от EUR по %3 %1 за EUR, курса от настройките на %4.</translation>
    </message>
</context>
<context>
    <name>TfShiftReport</name>
    <message>
        <location filename="../reports/ShiftReportDialog.cpp" line="+49"/>
        <source>&amp;Print…</source>
        <translation>&amp;Печат…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;receipt</source>
        <translation>Печат на касова &amp;бележка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF…</source>
        <translation>Запис като P&amp;DF…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save as PDF</source>
        <translation>Запис като PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The shift report is saved in %1.</source>
        <translation>Отчетът на смяната е записан в %1.</translation>
    </message>
</context>
<context>
    <name>rtf::PageSetup</name>
    <message>
        <location filename="../platform/rtf/PageSetup.cpp" line="+36"/>
        <source>The paper of %1 × %2 mm is not one a printer has: printed on A4.</source>
        <translation>Хартия %1 × %2 mm не е формат, който принтерите имат: отпечатано на A4.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The margins leave no room to print: printed with 10 mm margins.</source>
        <translation>Полетата не оставят място за печат: отпечатано с полета 10 mm.</translation>
    </message>
</context>
<context>
    <name>rtf::PagedDocument</name>
    <message>
        <location filename="../platform/rtf/PagedDocument.cpp" line="+285"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>„%1“ не може да бъде записан: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>„%1“ не може да бъде записан.</translation>
    </message>
</context>
<context>
    <name>rtf::TemplateFiller</name>
    <message>
        <location filename="../platform/rtf/TemplateFiller.cpp" line="+108"/>
        <source>unknown data set &quot;%1&quot;</source>
        <translation>непознат набор от данни „%1“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>data set &quot;%1&quot; has no field &quot;%2&quot;</source>
        <translation>наборът от данни „%1“ няма поле „%2“</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unknown value &quot;%1&quot;</source>
        <translation>непозната стойност „%1“</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is inside the block of %2</source>
        <translation>%1 е вътре в блока на %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no [begin %2] before it</source>
        <translation>преди %1 няма [begin %2]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the block of %1 must begin and end with whole paragraphs or table rows, apart from other blocks</source>
        <translation>блокът на %1 трябва да започва и завършва с цели абзаци или редове на таблица, отделно от другите блокове</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is never closed by [end %2]</source>
        <translation>%1 не е затворен с [end %2]</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Шаблонът „%1“ не може да бъде отворен: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template &quot;%1&quot;: %2</source>
        <translation>Шаблон „%1“: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ не може да бъде записан: %2</translation>
    </message>
</context>
<context>
    <name>ui::Application</name>
    <message>
        <location filename="../platform/ui/Application.cpp" line="+45"/>
        <source>The database did not carry out the command, so it was not finished. Check that the database server is running, then try again.</source>
        <translation>Базата данни не изпълни командата, затова тя не е завършена. Проверете дали сървърът на базата данни работи, след това опитайте отново.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown error</source>
        <translation>Неизвестна грешка</translation>
    </message>
</context>
<context>
    <name>ui::DatabaseTrouble</name>
    <message>
        <location filename="../platform/ui/DatabaseTrouble.cpp" line="+13"/>
        <source>The shop&apos;s database is read-only: nothing done at the counter can be stored. Give the user who runs Dialnook write permission on the database file and its folder, then try again.</source>
        <translation>Базата данни на магазина е само за четене: нищо от направеното на касата не може да бъде записано. Дайте на потребителя, с който работи Dialnook, право на запис върху файла на базата и папката му, после опитайте отново.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disk holding the shop is full: nothing more can be stored until there is room. What was stored before is whole. Free some space on that disk, then try again.</source>
        <translation>Дискът на магазина е пълен: нищо повече не може да бъде записано, докато не се освободи място. Записаното досега е цяло. Освободете място на този диск, после опитайте отново.</translation>
    </message>
</context>
<context>
    <name>ui::GridFooter</name>
    <message>
        <location filename="../platform/ui/GridFooter.cpp" line="+35"/>
        <source>Total</source>
        <translation>Общо</translation>
    </message>
</context>
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <location filename="../platform/ui/MessageBoxes.cpp" line="+132"/>
        <source>The command could not be finished. Try it again; if it fails again, tell the shop&apos;s support what the details say.</source>
        <translation>Командата не може да бъде завършена. Опитайте отново; ако пак не успее, съобщете на поддръжката на магазина какво пише в подробностите.</translation>
    </message>
</context>
<context>
    <name>ui::PagePreview</name>
    <message>
        <location filename="../platform/ui/PagePreview.cpp" line="+29"/>
        <source>Print preview</source>
        <translation>Преглед за печат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Zoom:</source>
        <translation>&amp;Мащаб:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page width</source>
        <translation>По ширина на страницата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height</source>
        <translation>По височина на страницата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whole page</source>
        <translation>Цяла страница</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fit &amp;width</source>
        <translation>По &amp;ширина</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fit the page&apos;s width</source>
        <translation>Побиране на ширината на страницата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit p&amp;age</source>
        <translation>Цяла стр&amp;аница</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fit the whole page</source>
        <translation>Показване на цялата страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>Първа страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Последна страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Печат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No printer is installed.</source>
        <translation>Няма инсталиран принтер.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Запис като P&amp;DF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>of %1</source>
        <translation>от %1</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Cannot print on &quot;%1&quot;.</source>
        <translation>Не може да се печата на „%1“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Запис като PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The document is saved in %1.</source>
        <translation>Документът е записан в %1.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressWindow</name>
    <message>
        <location filename="../platform/ui/ProgressWindow.cpp" line="+47"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping…</source>
        <translation>Спиране…</translation>
    </message>
</context>
<context>
    <name>ui::PropStorage</name>
    <message>
        <location filename="../platform/ui/PropStorage.cpp" line="+55"/>
        <source>The settings file could not be read, so the window opens at its usual place.</source>
        <translation>Файлът с настройки не може да бъде прочетен, затова прозорецът се отваря на обичайното си място.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The window&apos;s place could not be kept in the settings file; it opens at its usual place next time. Check that the shop&apos;s folder can be written.</source>
        <translation>Мястото на прозореца не може да бъде запазено във файла с настройки; следващия път той ще се отвори на обичайното си място. Проверете дали в папката на магазина може да се записва.</translation>
    </message>
</context>
<context>
    <name>ui::UnsavedChanges</name>
    <message>
        <location filename="../platform/ui/UnsavedChanges.cpp" line="+72"/>
        <source>Save changes?</source>
        <translation>Да се запишат ли промените?</translation>
    </message>
</context>
</TS>
