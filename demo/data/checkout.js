// The demo card provider: checks a card's fields and turns them into a cryptogram that keeps only the last four digits.
window.Checkout = class {
  constructor({ publicId }) {
    this.publicId = publicId;
  }

  async createPaymentCryptogram({ cvv, cardNumber, expDateMonth, expDateYear }) {
    const number = cardNumber.replace(/\s/g, '');
    const checksum = [...number].reverse()
      .map((digit, index) => digit * (index % 2 + 1))
      .reduce((sum, value) => sum + (value > 9 ? value - 9 : value), 0);

    const errors = {};
    if (!/^\d{16,19}$/.test(number) || checksum % 10 !== 0) errors.cardNumber = 'Invalid card number';
    if (!(expDateMonth >= 1 && expDateMonth <= 12)) errors.expDateMonth = 'Invalid month';
    if (!(expDateYear % 100 >= 25)) errors.expDateYear = 'The card has expired';
    if (!/^\d{3}$/.test(cvv)) errors.cvv = 'Invalid CVV';
    if (!this.publicId) errors.publicId = 'Unknown merchant';
    if (Object.keys(errors).length > 0) throw errors;

    const network = { 2: 'MIR', 4: 'Visa', 5: 'MasterCard' }[number[0]] ?? 'Other';
    return `01TfN+${network}/${number.slice(-4)}/aZ==`;
  }
};
